// A "#define" that gives a value: a Pascal constant with the header line kept
// behind it as a comment. A define without a value produces nothing.
#pragma once

#include <string>

#include "elements/ElementBase.h"

namespace korvane {

class TOCDefineStruct : public TOCCodeLineElementStruct {
 public:
  using TOCCodeLineElementStruct::TOCCodeLineElementStruct;

  void Clear() override;
  void ParseOCCodeLine(std::string ACodeLine) override;
  // The lines of a define continued over several lines: a macro body, which
  // no constant can hold, so they are only echoed.
  void TakeObjectiveCCodeLines(LineList&& AObjectiveCCodeLines, ParsedLines AKept) override;

  std::string DefineName;
  std::string DefineValue;  // unwrapped, a leading "0x" written "$"
  bool DefineIsContinued = false;

 protected:
  bool HasDeclaration() const override { return DefineIsContinued || !DefineName.empty(); }
  void WriteDeclaration(LineSink& ASink) override;
};

void ExtractOCDefine(std::string ACodeLine, TOCDefineStruct& AOCDefineStruct);

}  // namespace korvane
