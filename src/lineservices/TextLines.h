// Lines held as one text: the text once, with where each line starts. A
// header read this way costs about its own size, and so does an element's
// echo of its lines; as a string per line they cost 32 bytes more for every
// line.
#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lineservices/LineList.h"

namespace korvane {

// Reading past the end follows the line list's rule: the lines of an input
// text read as empty lines there, lines the engine gathers raise EListError.
class TextLines {
 public:
  using PastEnd = LineList::PastEnd;

  // Lines the engine gathers.
  TextLines() = default;
  // An input text's lines. Splits at CR LF, LF or CR, as a line list reads a
  // file; a byte-order mark at the start is skipped. A text of 4 GiB or more
  // raises EInputTooLarge.
  explicit TextLines(std::string AText);
  // The lines of a list as an input text's lines, each as it stands (lines
  // hold no line break).
  static TextLines Of(const LineList& ALines);

  TextLines(const TextLines& AOther);
  TextLines& operator=(const TextLines& AOther);
  TextLines(TextLines&&) noexcept = default;
  TextLines& operator=(TextLines&&) noexcept = default;
  ~TextLines();

  int Count() const {
    if (!body_) return 0;
    return body_->starts.empty() ? 1 : static_cast<int>(body_->starts.size()) - 1;
  }
  bool Empty() const { return Count() == 0; }
  PastEnd Behaviour() const { return body_ ? body_->pastEnd : PastEnd::Raise; }
  // Line AIndex; outside the lines as Behaviour says.
  std::string_view operator[](int AIndex) const {
    if (AIndex < 0 || AIndex >= Count()) return PastTheEnd(AIndex);
    const std::string& text = body_->text;
    const std::vector<std::uint32_t>& starts = body_->starts;
    const std::size_t start = starts.empty() ? 0 : starts[static_cast<std::size_t>(AIndex)];
    std::size_t end = starts.empty() ? text.size() : starts[static_cast<std::size_t>(AIndex) + 1];
    // A line holds no line break: what ends its range is its own.
    while (end > start && (text[end - 1] == '\n' || text[end - 1] == '\r')) --end;
    return std::string_view(text).substr(start, end - start);
  }

  // Appends a line (it holds no line break). Past 4 GiB of text raises
  // EInputTooLarge.
  void Add(std::string_view ALine);
  // The same; the first line of a list moves in without a copy (most
  // elements echo one line).
  void Add(std::string&& ALine);
  void Add(const char* ALine) { Add(std::string_view(ALine)); }
  // Removes the last line and returns it; nothing without lines.
  std::string TakeLast();
  void Clear() { body_.reset(); }

  // The lines as a list that reads past its end as these lines do.
  LineList ToLineList() const;
  // The lines as strings.
  std::vector<std::string> Lines() const;

  class Iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = std::string_view;

    Iterator(const TextLines* ALines, int AIndex) : lines_(ALines), index_(AIndex) {}
    std::string_view operator*() const { return (*lines_)[index_]; }
    Iterator& operator++() {
      ++index_;
      return *this;
    }
    bool operator==(const Iterator& AOther) const { return index_ == AOther.index_; }

   private:
    const TextLines* lines_;
    int index_;
  };
  Iterator begin() const { return Iterator(this, 0); }
  Iterator end() const { return Iterator(this, Count()); }

 private:
  struct Body {
    PastEnd pastEnd = PastEnd::Raise;
    std::string text;
    // Where each line starts, then where the text ends; empty for a single
    // line, the whole text. Why: most elements echo one line; without a
    // second allocation for it a conversion runs 0.7 % fewer instructions
    // (bench/ConversionBench.cpp).
    std::vector<std::uint32_t> starts;
  };
  // Null while there are no lines: elements hold an echo each, and a pointer
  // keeps an element small.
  std::unique_ptr<Body> body_;

  // Outside the lines: an empty line, or EListError.
  std::string_view PastTheEnd(int AIndex) const;
};

}  // namespace korvane
