// A C struct ("typedef struct", "struct "): a Pascal record with one field
// per member, plus its pointer, dynamic array and array-pointer types. The
// record is named after the "}" of a typedef, else by the tag after "struct".
// A one-line "typedef struct Tag Name;" declares Name as an alias.
#pragma once

#include <string>
#include <vector>

#include "elements/ElementBase.h"

namespace korvane {

class TOCStructStruct : public TOCEchoedBlockStruct {
 public:
  using TOCEchoedBlockStruct::TOCEchoedBlockStruct;

  // Empties the name, the member lines and the member elements; StructHasEnd
  // and the line lists stay.
  void Clear() override;
  void ParseOCCodeLine(std::string ACodeLine) override;

  std::string StructTypeName;
  // What "typedef struct Tag Name;" makes Name stand for: Tag, or Pointer for
  // "typedef struct Tag *Name;". Such a line has no member lines.
  std::string StructAliasOf;
  TextLines StructValueList;  // member lines as written
  // What the record needs of a member line that declares a field: the
  // parsed line itself is not kept.
  struct Field {
    std::string Name;
    std::string DataType;  // the C type
    std::string Note;
  };
  std::vector<Field> Fields;  // one per member line that declares a field
  bool StructHasEnd = false;

 protected:
  bool HasLayout() const override { return !StructValueList.Empty() || !StructAliasOf.empty(); }
  void WriteLayout(LineSink& ASink) const override;
  // Reads the name from the closing line and makes one field per member
  // line.
  void ReadBlock() override;
};

// Reads one line: the one-line form, or the head line of a block (its tag and
// a member written after its "{").
void ExtractOCStruct(std::string ACodeLine, TOCStructStruct& AOCStructStruct);

}  // namespace korvane
