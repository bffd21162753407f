#include "lineservices/CaseBlindIndex.h"

#include <algorithm>
#include <cstring>

#include "lineservices/TextPrimitives.h"

namespace korvane {

namespace {

// Eight bytes with their ASCII capitals lowered, every other byte unchanged
// (as AsciiLower does it byte by byte). No byte's sum carries into the next.
std::uint64_t AsciiLower8(std::uint64_t AWord) {
  constexpr std::uint64_t kEachByte = 0x0101010101010101ull;
  const std::uint64_t low7 = AWord & (0x7F * kEachByte);
  const std::uint64_t atLeastA = low7 + (0x80 - 'A') * kEachByte;  // top bit: >= 'A'
  const std::uint64_t aboveZ = low7 + (0x7F - 'Z') * kEachByte;    // top bit: > 'Z'
  const std::uint64_t capital = atLeastA & ~aboveZ & ~AWord & (0x80 * kEachByte);
  return AWord | (capital >> 2);
}

std::uint64_t Load8(const char* AAt) {
  std::uint64_t word;
  std::memcpy(&word, AAt, sizeof word);
  return word;
}

constexpr std::size_t kFirstTableSize = 16;

}  // namespace

// Why: eight lowered bytes at a time, as every lookup hashes its whole key
// (against a byte at a time: see bench/CaseBlindIndexBench.cpp).
std::uint32_t CaseBlindHash(std::string_view AText) {
  constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
  std::uint64_t hash = AText.size() * kMultiplier;
  std::size_t at = 0;
  for (; at + 8 <= AText.size(); at += 8) {
    hash = (hash ^ AsciiLower8(Load8(AText.data() + at))) * kMultiplier;
    hash ^= hash >> 32;
  }
  if (at < AText.size()) {
    std::uint64_t tail = 0;  // the last bytes, the first in the lowest byte
    std::memcpy(&tail, AText.data() + at, AText.size() - at);
    hash = (hash ^ AsciiLower8(tail)) * kMultiplier;
  }
  return static_cast<std::uint32_t>(hash >> 32);
}

CaseBlindIndex::Slot& CaseBlindIndex::FindSlot(const std::vector<std::string>& ALines, std::string_view AKey,
                                               std::uint32_t AHash) {
  const std::size_t mask = table_.size() - 1;
  for (std::size_t at = AHash & mask;; at = (at + 1) & mask) {
    Slot& slot = table_[at];
    if (slot.linePlusOne == 0) return slot;
    // Why: a key found is nearly always the very text stored, and memcmp
    // settles that faster than a case-blind compare (see the benchmark).
    if (slot.hash == AHash) {
      const std::string_view stored = ALines[slot.linePlusOne - 1];
      if (stored == AKey || SameText(stored, AKey)) return slot;
    }
  }
}

void CaseBlindIndex::IndexPendingLines(const std::vector<std::string>& ALines) {
  const std::size_t wanted = used_ + (ALines.size() - indexed_);
  if (table_.empty() || 2 * wanted > table_.size()) {
    std::size_t size = std::max(kFirstTableSize, table_.size());
    while (2 * wanted > size) size *= 2;
    std::vector<Slot> old(size);
    old.swap(table_);
    const std::size_t mask = size - 1;
    for (const Slot& slot : old) {
      if (slot.linePlusOne == 0) continue;
      std::size_t at = slot.hash & mask;
      while (table_[at].linePlusOne != 0) at = (at + 1) & mask;
      table_[at] = slot;
    }
  }
  for (; indexed_ < ALines.size(); ++indexed_) {
    const std::string& line = ALines[indexed_];
    const std::uint32_t hash = CaseBlindHash(line);
    Slot& slot = FindSlot(ALines, line, hash);
    // A line equal to an earlier one is found at the earlier one's index.
    if (slot.linePlusOne != 0) continue;
    slot = {hash, static_cast<std::uint32_t>(indexed_ + 1)};
    ++used_;
  }
}

}  // namespace korvane
