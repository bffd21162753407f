// Where a text's lines are: split at CR LF, LF or CR, as a text memo splits
// text.
#pragma once

#include <cstddef>
#include <string_view>

namespace korvane {

// Calls AVisit(start, end) with the byte range of each line of AText, line
// breaks left out; a break at the very end starts no further line.
template <typename Visit>
void ForEachLineRange(std::string_view AText, Visit&& AVisit) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < AText.size(); ++i) {
    if (AText[i] != '\r' && AText[i] != '\n') continue;
    AVisit(start, i);
    if (AText[i] == '\r' && i + 1 < AText.size() && AText[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < AText.size()) AVisit(start, AText.size());
}

}  // namespace korvane
