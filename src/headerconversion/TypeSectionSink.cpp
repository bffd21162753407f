/*
 * Sorts each top-level line written into a unit's type section by how it starts, and reopens the
 * section with "type" when it is needed. PartsCursor reads the line's parts as one run of
 * characters without copying them, and KindOfTypeSectionLine uses it to tell type, routine, const
 * and other lines apart. TypeSectionSink::Track keeps open_ as the only state between lines:
 * routine and const lines clear it, and the next type line adds "type" to lines_ and sets it
 * again.
 */
#include "headerconversion/TypeSectionSink.h"

#include <cctype>

namespace korvane {

namespace {

// Reads a line given in parts without joining them.
class PartsCursor {
 public:
  // Empty parts are skipped at once, so Peek never indexes an empty part; at the end it gives
  // '\0'.
  explicit PartsCursor(std::span<const std::string_view> AParts) : parts_(AParts) { SkipEmptyParts(); }
  bool AtEnd() const { return part_ == parts_.size(); }
  char Peek() const { return AtEnd() ? '\0' : parts_[part_][offset_]; }
  void Next() {
    ++offset_;
    SkipEmptyParts();
  }
  void SkipBlanks() {
    while (Peek() == ' ') Next();
  }
  // Steps over `AWord` when it stands here as a whole word.
  bool TakeWord(std::string_view AWord) {
    // A copy is probed, so a failed match leaves the cursor where it was.
    PartsCursor probe = *this;
    for (const char c : AWord) {
      if (probe.Peek() != c) return false;
      probe.Next();
    }
    const char after = probe.Peek();
    // The word must end here: "functional" or "constant" is not taken as a keyword.
    if (std::isalnum(static_cast<unsigned char>(after)) || after == '_') return false;
    *this = probe;
    return true;
  }

 private:
  void SkipEmptyParts() {
    while (part_ < parts_.size() && offset_ >= parts_[part_].size()) {
      ++part_;
      offset_ = 0;
    }
  }
  std::span<const std::string_view> parts_;
  std::size_t part_ = 0;
  std::size_t offset_ = 0;
};

}  // namespace

TypeSectionLine KindOfTypeSectionLine(std::span<const std::string_view> AParts) {
  PartsCursor cursor(AParts);
  // A line kept by its element carries its nesting as leading tabs.
  if (cursor.Peek() == '\t') return TypeSectionLine::Other;
  cursor.SkipBlanks();
  if (cursor.AtEnd()) return TypeSectionLine::Other;
  if (cursor.Peek() == '/') {
    PartsCursor next = cursor;
    next.Next();
    // A single '/' is not a comment and falls through to count as a type line.
    if (next.Peek() == '/') return TypeSectionLine::Other;
  }
  // Export macros stand as brace comments before a routine heading.
  while (cursor.Peek() == '{') {
    while (!cursor.AtEnd() && cursor.Peek() != '}') cursor.Next();
    // A brace that never closes makes the line Other.
    if (cursor.AtEnd()) return TypeSectionLine::Other;
    cursor.Next();
    cursor.SkipBlanks();
  }
  if (cursor.TakeWord("function") || cursor.TakeWord("procedure")) return TypeSectionLine::Routine;
  if (cursor.TakeWord("const")) return TypeSectionLine::Const;
  // A line holding only brace comments ends here and is Other.
  return cursor.AtEnd() ? TypeSectionLine::Other : TypeSectionLine::Type;
}

void TypeSectionSink::Track(std::span<const std::string_view> AParts) {
  switch (KindOfTypeSectionLine(AParts)) {
    case TypeSectionLine::Type:
      // For example, type, routine, type, type gives one "type" line before the second type and
      // none before the third.
      if (!open_) lines_.Add("type");
      open_ = true;
      break;
    case TypeSectionLine::Routine:
    case TypeSectionLine::Const:
      open_ = false;
      break;
    case TypeSectionLine::Other:
      break;
  }
}

}  // namespace korvane
