// Why: a line list's IndexOf runs once per type name and keyword looked up;
// hashing without lower-cased copies and probing a flat table of line
// numbers is what keeps those lookups cheap (bench/CaseBlindIndexBench.cpp).
//
// Line numbers of a list of lines by their text ignoring ASCII case. The
// index holds no copy of the lines and no node per line: an open-addressing
// table of line numbers, the keys compared against the lines themselves.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// A hash of the text with its ASCII capitals lowered, other bytes as they
// are: texts equal ignoring ASCII case hash alike.
std::uint32_t CaseBlindHash(std::string_view AText);

class CaseBlindIndex {
 public:
  // Index of the first of ALines equal to AKey ignoring ASCII case, or -1.
  // ALines must be the lines this index was used with before, possibly with
  // lines added at the end since: those are indexed first. After any other
  // change to the lines, use a new index.
  // Inline, as LineList::IndexOf: lookups are frequent and short.
  int Find(const std::vector<std::string>& ALines, std::string_view AKey) {
    if (table_.empty() || indexed_ < ALines.size()) IndexPendingLines(ALines);
    return static_cast<int>(FindSlot(ALines, AKey, CaseBlindHash(AKey)).linePlusOne) - 1;
  }

 private:
  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t linePlusOne = 0;  // 0: free
  };
  // The slot of the first line equal to AKey ignoring case, or the free slot
  // where it would go.
  Slot& FindSlot(const std::vector<std::string>& ALines, std::string_view AKey, std::uint32_t AHash);
  void IndexPendingLines(const std::vector<std::string>& ALines);

  std::vector<Slot> table_;  // a power of two in size, at most half used
  std::size_t used_ = 0;
  std::size_t indexed_ = 0;  // ALines[0, indexed_) are indexed
};

}  // namespace korvane
