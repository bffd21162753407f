// Converting a list of headers to unit files in one run, as "Convert To Unit
// File" does: each unit named from its header and written next to it (or into
// one output folder), and one include file naming the framework's library
// next to the first header.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "frontend/TextFiles.h"
#include "lineservices/LineList.h"
#include "lineservices/PackedLines.h"
#include "lineservices/TextLines.h"

namespace korvane {

struct BatchSettings {
  std::string UnitNamePrefix;
  std::string UnitNameSuffix;
  std::string StaticLibPath;            // library text written into every unit
  std::string StaticLibFileName;        // include file's name; empty: none written
  std::string StaticLibPathIncContent;  // include file's one line
  std::filesystem::path OutDir;         // empty: next to the headers
  ByteOrderMark Mark = ByteOrderMark::Omitted;  // of every file written
};

// How a front end takes part in a batch.
class BatchFrontEnd {
 public:
  virtual ~BatchFrontEnd() = default;

  virtual void HeaderStarting(int /*AIndex*/, int /*ACount*/,
                              const std::filesystem::path& /*AHeader*/) {}
  // The lines to convert for header AIndex; by default the file's lines with
  // their bytes as they are.
  virtual TextLines HeaderLines(int AIndex, const std::filesystem::path& AHeader);
  virtual void UnitNamed(const std::string& /*AUnitName*/) {}
  // The unit is made and about to be written to AUnitPath.
  virtual void UnitConverted(const std::filesystem::path& /*AUnitPath*/, const PackedLines& /*AUnit*/) {}
  virtual void UnitWritten(const std::filesystem::path& /*AUnitPath*/, const PackedLines& /*AUnit*/) {}
  // The unit just written echoes a declaration of AHeader it could not
  // convert, which starts on line ALine (counted from 1).
  virtual void DeclarationNotConverted(const std::filesystem::path& /*AHeader*/, int /*ALine*/) {}
  virtual void IncludeFileWritten(const std::filesystem::path& /*APath*/) {}
  // A header, or the include file, failed with AReason (which names the file
  // it could not read or write). Returns whether the batch goes on.
  virtual bool Failed(const std::filesystem::path& AFile, const std::string& AReason) = 0;
  // Asked after each header (and the include file after the first): whether
  // the user has stopped the batch; the headers left are not converted.
  virtual bool Cancelled() { return false; }
};

struct BatchResult {
  int UnitsWritten = 0;
  bool IncludeFileWritten = false;
  int Failures = 0;
  bool Cancelled = false;  // stopped with headers left
};

// Converts the headers in order. A header whose unit would land on a file
// already written in this run, or whose file name gives no unit name, fails
// instead of overwriting anything.
BatchResult ConvertHeadersToUnits(const std::vector<std::filesystem::path>& AHeaders,
                                  const BatchSettings& ASettings, BatchFrontEnd& AFrontEnd);

}  // namespace korvane
