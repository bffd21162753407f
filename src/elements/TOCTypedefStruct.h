// A one-line typedef that is neither an enumeration nor a struct: a Pascal
// type alias, or a block type declared ahead of it.
#pragma once

#include <string>

#include "elements/ElementBase.h"

namespace korvane {

class TOCTypedefStruct : public TOCCodeLineElementStruct {
 public:
  using TOCCodeLineElementStruct::TOCCodeLineElementStruct;

  void Clear() override;
  void ParseOCCodeLine(std::string ACodeLine) override;

  std::string SourceDataType;  // the aliased type, as gathered (not translated)
  std::string DestDataType;    // the new type name
  bool HasCode = false;  // the line's code is a typedef

 protected:
  // A line whose types cannot be read is still echoed, so no header text is lost.
  bool HasLayout() const override { return !SourceDataType.empty() || HasCode; }
  // The note first (whose first item is "//" + the header line, CR LF, and
  // the line's comment: written out it becomes two lines), then the echo and
  // the alias.
  void WriteLayout(LineSink& ASink) const override;
};

void ExtractOCTypedef(std::string ACodeLine, TOCTypedefStruct& AOCTypedefStruct);

}  // namespace korvane
