#include "elements/TOCShownLinesStruct.h"

#include <string_view>

#include "elements/ElementKind.h"

namespace korvane {

void TOCShownLinesStruct::Add(const TOCElementStruct& AMember) {
  // Lines that declare nothing meet no type names.
  LineList shown;
  LineListSink sink(shown);
  AMember.WriteODCodeLines(sink);
  for (const std::string& line : shown) {
    lines_ += line;
    lines_ += '\n';
  }
}

void TOCShownLinesStruct::WriteLayout(LineSink& ASink) const {
  const std::string_view lines = lines_;
  for (std::size_t start = 0; start < lines.size();) {
    const std::size_t end = lines.find('\n', start);
    ASink.Add(lines.substr(start, end - start));
    start = end + 1;
  }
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
