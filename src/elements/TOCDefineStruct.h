// A "#define" that gives a value: a Pascal constant with the header line kept
// behind it as a comment. A define without a value produces nothing.
// A value that is one string literal, "..." or @"...", becomes a Pascal
// string literal.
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
  void TakeText(TextLines&& AText, LineRetention ARetention) override;

  std::string DefineName;
  // unwrapped, a leading "0x" written "$", a lone string literal in Pascal quotes
  std::string DefineValue;
  bool DefineIsContinued = false;

 protected:
  bool HasLayout() const override { return DefineIsContinued || !DefineName.empty(); }
  void WriteLayout(LineSink& ASink) const override;
};

void ExtractOCDefine(std::string ACodeLine, TOCDefineStruct& AOCDefineStruct);

}  // namespace korvane
