// A C enumeration ("typedef enum", "typedef NS_ENUM", "enum "), on one line or
// as a block: a Pascal enumerated type plus an integer type of its name.
#pragma once

#include <cstdint>
#include <string>

#include "elements/ElementBase.h"

namespace korvane {

class TOCEnumStruct : public TOCEchoedBlockStruct {
 public:
  using TOCEchoedBlockStruct::TOCEchoedBlockStruct;

  // Empties the name and the value lines; EnumHasEnd and the line lists stay.
  void Clear() override;
  void ParseOCCodeLine(std::string ACodeLine) override;

  std::string EnumTypeName;
  LineList EnumValueList;  // written between "(" and ");"
  bool EnumHasEnd = false;
  // The "Enum_Unknow_" number of an enumeration that has values but no name.
  std::int32_t UnnamedNumber = -1;

 protected:
  bool HasLayout() const override { return !EnumValueList.Empty(); }
  void WriteLayout(LineSink& ASink) const override;
  void ReadBlock() override;

 private:
  // An enumeration with values but without a name takes one from its values'
  // shared beginning, or else the next "Enum_Unknow_" number of the run.
  void NameIfUnnamed();
};

// Reads one line: the whole enumeration in its one-line form, else the head
// line of a block (a name or the first values).
void ExtractOCEnum(std::string ACodeLine, TOCEnumStruct& AOCEnumStruct);

}  // namespace korvane
