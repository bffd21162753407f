#include "elements/TOCShownLinesStruct.h"

#include <string_view>

#include "elements/ElementKind.h"

namespace korvane {

void TOCShownLinesStruct::Add(const TOCElementStruct& AMember) {
  // Lines that declare nothing meet no type names.
  TextLinesSink sink(lines_);
  AMember.WriteODCodeLines(sink);
}

void TOCShownLinesStruct::WriteLayout(LineSink& ASink) const {
  for (const std::string_view line : lines_) ASink.Add(line);
}

void AddShownLines(ElementList& AMembers, std::unique_ptr<TOCElementStruct> AMember) {
  TOCShownLinesStruct* shown = AMembers.empty() ? nullptr : As<TOCShownLinesStruct>(*AMembers.back());
  if (!shown) {
    AMembers.push_back(std::make_unique<TOCShownLinesStruct>());
    shown = static_cast<TOCShownLinesStruct*>(AMembers.back().get());
  }
  shown->Add(*AMember);
}

}  // namespace korvane
