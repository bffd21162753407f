// A text's lines read in place: the text is held once, with where each line
// starts. A header read this way costs about its own size; as a string per
// line it cost 32 bytes more for every line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lineservices/LineList.h"

namespace korvane {

class TextLines {
 public:
  TextLines() = default;
  // Splits at CR LF, LF or CR, as a line list reads a file; a byte-order
  // mark at the start is skipped. A text of 4 GiB or more raises
  // EInputTooLarge.
  explicit TextLines(std::string AText);
  // The lines of a list, each as it stands (lines hold no line break).
  static TextLines Of(const LineList& ALines);

  int Count() const { return static_cast<int>(starts_.size()) - 1; }
  bool Empty() const { return Count() == 0; }
  // Line AIndex; outside the lines an empty line, as input lines read.
  std::string_view operator[](int AIndex) const {
    if (AIndex < 0 || AIndex >= Count()) return {};
    const std::size_t start = starts_[static_cast<std::size_t>(AIndex)];
    std::size_t end = starts_[static_cast<std::size_t>(AIndex) + 1];
    // A line holds no line break: what ends its range is its own.
    while (end > start && (text_[end - 1] == '\n' || text_[end - 1] == '\r')) --end;
    return std::string_view(text_).substr(start, end - start);
  }
  // The lines as a list, read past the end as empty lines, with room for
  // ARoomForMore lines more.
  LineList ToLineList(std::size_t ARoomForMore = 0) const;

 private:
  std::string text_;
  // Where each line starts, then where the text ends.
  std::vector<std::uint32_t> starts_{0};

  TextLines(std::string AText, std::vector<std::uint32_t> AStarts) : text_(std::move(AText)), starts_(std::move(AStarts)) {}
};

}  // namespace korvane
