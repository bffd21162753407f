// One member line of an instance-variable block or a struct body, such as
// "NSString *_caption;": a C type, a name and a ";", generated as a Pascal
// field line.
#pragma once

#include <string>
#include <string_view>

#include "elements/ElementBase.h"

namespace korvane {

class TOCVariableStruct final : public TOCCodeLineElementStruct {
 public:
  using TOCCodeLineElementStruct::TOCCodeLineElementStruct;

  void Clear() override;
  void ParseOCCodeLine(std::string ACodeLine) override;

  std::string VariableName;      // stars removed; empty without a ";"
  std::string VariableDataType;  // the C type, stars gathered

 protected:
  bool HasLayout() const override { return !VariableName.empty(); }
  // The echo of the member line, then "name:type;" followed by the comment.
  void WriteLayout(LineSink& ASink) const override;
};

void ExtractOCVariable(std::string ACodeLine, TOCVariableStruct& AOCVariableStruct);

// Writes the Pascal field line "name:type;" followed by the comment, after
// AIndent; the type's names are recorded in ANames.
void WriteFieldLine(LineSink& ASink, std::string_view AIndent, std::string_view AName, const std::string& ADataType,
                    std::string_view ANote, const TypeNames& ANames);

}  // namespace korvane
