/*
 * Runs a list of headers through conversion one by one, reporting each step to a BatchFrontEnd.
 * Each unit's path is checked against the files already written in the run before converting.
 * After the first header, the include file is written into the same folder. Failures are counted
 * and passed to the front end, whose answer decides whether the batch goes on. Cancellation is
 * asked for only while headers remain.
 */
#include "frontend/BatchConversion.h"

#include <map>
#include <stdexcept>

#include "frontend/InputText.h"
#include "frontend/TextFiles.h"
#include "frontend/UnitNaming.h"
#include "headerconversion/UnitAssembly.h"
#include "lineservices/TextPrimitives.h"
#include "lineservices/Utf8Paths.h"

namespace korvane {

namespace {

namespace fs = std::filesystem;

// The files written in one run, so that no run overwrites its own output.
class WrittenFiles {
 public:
  // Raises when APath was written before in this run.
  void CheckFree(const fs::path& APath) const {
    const auto at = written_.find(Key(APath));
    if (at != written_.end()) {
      throw std::runtime_error("\"" + Utf8FromPath(APath) + "\" was already written for \"" +
                               Utf8FromPath(at->second) + "\" in this run; not overwritten.");
    }
  }
  void Add(const fs::path& APath, const fs::path& AFor) { written_.emplace(Key(APath), AFor); }

 private:
  // Different spellings of one file, whether relative, absolute or containing "..", map to the
  // same key. If the file system cannot resolve the path, the lexical normal form is used instead.
  static std::string Key(const fs::path& APath) {
    std::error_code error;
    fs::path key = fs::absolute(APath, error);
    if (!error) key = fs::weakly_canonical(key, error);
    return error ? Utf8FromPath(APath.lexically_normal()) : Utf8FromPath(key);
  }

  // Each written path maps to the header it was written for, which a clash then names.
  std::map<std::string, fs::path> written_;
};

fs::path TargetFolder(const fs::path& AHeader, const BatchSettings& ASettings) {
  return ASettings.OutDir.empty() ? AHeader.parent_path() : ASettings.OutDir;
}

std::string Described(const fs::path& AFile, const std::exception& AError) {
  // File errors already name the file they concern; others get the header.
  if (dynamic_cast<const EFileError*>(&AError) != nullptr) return AError.what();
  return "\"" + Utf8FromPath(AFile) + "\": " + AError.what();
}

}  // namespace

// The index is not used here; the base version only reads the file.
TextLines BatchFrontEnd::HeaderLines(int /*AIndex*/, const fs::path& AHeader) {
  return ReadInputFile(AHeader);
}

BatchResult ConvertHeadersToUnits(const std::vector<fs::path>& AHeaders,
                                  const BatchSettings& ASettings, BatchFrontEnd& AFrontEnd) {
  BatchResult result;
  WrittenFiles written;
  const int count = static_cast<int>(AHeaders.size());
  for (int i = 0; i < count; ++i) {
    const fs::path& header = AHeaders[i];
    AFrontEnd.HeaderStarting(i, count, header);
    try {
      TextLines lines = AFrontEnd.HeaderLines(i, header);
      const std::string unitName = UnitNameFromHeaderPath(Utf8FromPath(header));
      // The name is reported before it is checked, so the front end also sees an empty one.
      AFrontEnd.UnitNamed(unitName);
      if (Trim(unitName).empty()) {
        throw std::runtime_error("its file name gives no unit name; no unit written.");
      }
      const fs::path unitPath =
          TargetFolder(header, ASettings) /
          PathFromUtf8(UnitFileName({unitName, ASettings.StaticLibPath, ASettings.UnitNamePrefix,
                                     ASettings.UnitNameSuffix}));
      // Checked before converting, so a clash costs no conversion and overwrites nothing.
      written.CheckFree(unitPath);
      const ConvertedHeader unit = ConvertHeaderToUnit(std::move(lines), unitName, ASettings.StaticLibPath,
                                                       ASettings.UnitNamePrefix, ASettings.UnitNameSuffix);
      AFrontEnd.UnitConverted(unitPath, unit.Lines);
      WriteTextFile(unitPath, unit.Lines, ASettings.Mark);
      // Recorded only after the write succeeds, so a failed write does not block that path later.
      written.Add(unitPath, header);
      ++result.UnitsWritten;
      AFrontEnd.UnitWritten(unitPath, unit.Lines);
      for (const int line : unit.UnconvertedLines) AFrontEnd.DeclarationNotConverted(header, line);
    } catch (const std::exception& error) {
      ++result.Failures;
      // Returning false from Failed stops the batch at once. The include-file step and the cancel
      // check are skipped too.
      if (!AFrontEnd.Failed(header, Described(header, error))) break;
    }
    // This runs after the first header even when that header failed, as long as the front end let
    // the batch go on.
    if (i == 0 && !ASettings.StaticLibFileName.empty()) {
      const fs::path includePath = TargetFolder(header, ASettings) / PathFromUtf8(ASettings.StaticLibFileName);
      try {
        written.CheckFree(includePath);
        WriteTextFile(includePath, LineList{ASettings.StaticLibPathIncContent}, ASettings.Mark);
        written.Add(includePath, header);
        result.IncludeFileWritten = true;
        AFrontEnd.IncludeFileWritten(includePath);
      } catch (const std::exception& error) {
        ++result.Failures;
        if (!AFrontEnd.Failed(includePath, Described(includePath, error))) break;
      }
    }
    // Not asked after the last header, so Cancelled is set only when headers were left
    // unconverted.
    if (i + 1 < count && AFrontEnd.Cancelled()) {
      result.Cancelled = true;
      break;
    }
  }
  return result;
}

}  // namespace korvane
