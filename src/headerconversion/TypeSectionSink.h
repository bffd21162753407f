// The type section of a unit may hold only type declarations. Elements also
// write routine headings there (C functions, the accessors of external
// constants) and const declarations (defines); each of those ends the type
// section, so this sink opens it again with "type" before the next type
// declaration.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "lineservices/LineSink.h"
#include "lineservices/PackedLines.h"

namespace korvane {

// What a top-level line of the type section declares.
enum class TypeSectionLine { Other, Type, Routine, Const };

// Told from how the line starts: comments, empty lines and lines nested in a
// block (behind a tab) are Other.
TypeSectionLine KindOfTypeSectionLine(std::span<const std::string_view> AParts);

class TypeSectionSink final : public LineSink {
 public:
  // `ATarget` indents what it is given; "type" goes unindented into `ALines`,
  // the lines that `ATarget` fills.
  TypeSectionSink(LineSink& ATarget, PackedLines& ALines) : target_(ATarget), lines_(ALines) {}

  void Put(std::size_t ATabs, std::span<const std::string_view> AParts) override {
    if (ATabs == 0) Track(AParts);
    target_.Put(ATabs, AParts);
  }
  void Put(std::size_t ATabs, std::string&& ALine) override {
    if (ATabs == 0) {
      const std::string_view line = ALine;
      Track(std::span(&line, 1));
    }
    target_.Put(ATabs, std::move(ALine));
  }
  std::string LineBuffer() override { return target_.LineBuffer(); }
  TypeNames Names() const override { return target_.Names(); }

 private:
  void Track(std::span<const std::string_view> AParts);

  LineSink& target_;
  PackedLines& lines_;
  bool open_ = true;  // the unit head ends with "type"
};

}  // namespace korvane
