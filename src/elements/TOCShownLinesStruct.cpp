#include "elements/TOCShownLinesStruct.h"

#include <string_view>

#include "elements/ElementKind.h"

namespace korvane {

namespace {

// Appends each line and a line break to a text: a member's shown lines are
// written straight into the run that keeps them.
class JoinedLinesSink final : public LineSink {
 public:
  explicit JoinedLinesSink(std::string& AText) : text_(AText) {}
  void Put(std::size_t ATabs, std::span<const std::string_view> AParts) override {
    text_.append(ATabs, '\t');
    for (const std::string_view part : AParts) text_.append(part);
    text_ += '\n';
  }
  // Lines that declare nothing meet no type names.
  TypeNames Names() const override { return ParsedTypeNames(); }

 private:
  std::string& text_;
};

}  // namespace

void TOCShownLinesStruct::Add(const TOCElementStruct& AMember) {
  JoinedLinesSink sink(lines_);
  AMember.WriteODCodeLines(sink);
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
