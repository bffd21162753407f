// The model of one whole header: parses its lines into elements and builds
// either the plain conversion or the complete unit from them.
#pragma once

#include <string>

#include "elements/ElementBase.h"
#include "headerconversion/HeaderWalk.h"
#include "lineservices/LineList.h"

namespace korvane {

class TOCHeaderFile {
 public:
  TOCHeaderFile() = default;
  virtual ~TOCHeaderFile() { Clear(); }

  TOCHeaderFile(const TOCHeaderFile&) = delete;
  TOCHeaderFile& operator=(const TOCHeaderFile&) = delete;

  // Empties the lines and output and frees every element.
  void Clear();
  // Walks the header's lines into elements; a declaration that cannot be
  // read becomes the echo of its lines (UnconvertedLines).
  void ParseObjectiveCCodeLines(const LineList& AObjectiveCCodeLines);
  // Every element's lines one after the other; built once per parse.
  LineList& GenerateODCodeLines();
  // The complete unit; built once per parse.
  LineList& GetUnitCodeLines(const std::string& AUnitName, const std::string& AStaticLibName,
                             const std::string& AUnitNamePrefix,
                             const std::string& AUnitNameSuffix);

  // The input of the last parse; like any input it reads as empty lines past
  // its end.
  LineList CodeLines{LineList::PastEnd::EmptyLine};
  LineList ODCodeLines;
  ElementList OCElementStructList;
  // Where the declarations of the last parse start that could not be read.
  UnconvertedDeclarations UnconvertedLines;
};

}  // namespace korvane
