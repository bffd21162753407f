#include "lineservices/PackedLines.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <stdexcept>

namespace korvane {

namespace {

// Each new block holds as much as the text so far, up to a size that holds
// hundreds of lines: a short text takes little, a long one needs few blocks
// (each large allocation costs the allocator a sweep of its small free
// chunks), and the room left free at the end of the last block is never more
// than one block.
constexpr std::size_t kFirstBlockSize = 256;
constexpr std::size_t kLargestBlockSize = 64 * 1024;

constexpr std::string_view kTabs = "\t\t\t\t\t\t\t\t";

}  // namespace

PackedLines::Block& PackedLines::NewBlock(std::size_t size) {
  const std::size_t capacity = std::max(std::clamp(bytes_, kFirstBlockSize, kLargestBlockSize), size);
  blocks_.push_back({std::make_unique_for_overwrite<char[]>(capacity), 0, capacity});
  return blocks_.back();
}

namespace {

// Copies `n` bytes, from one to two words of them, as two overlapping words.
template <typename Word>
void CopyOverlapping(char* ATo, const char* AFrom, std::size_t n) {
  Word head;
  Word tail;
  std::memcpy(&head, AFrom, sizeof(Word));
  std::memcpy(&tail, AFrom + n - sizeof(Word), sizeof(Word));
  std::memcpy(ATo, &head, sizeof(Word));
  std::memcpy(ATo + n - sizeof(Word), &tail, sizeof(Word));
}

// Lines are made of many short parts: a library call per part would cost
// more than its copy, so short parts are moved in at most two overlapping
// words.
char* CopyPart(char* ATo, std::string_view APart) {
  const std::size_t n = APart.size();
  const char* from = APart.data();
  if (n >= 16) {
    std::memcpy(ATo, from, n);
  } else if (n >= 8) {
    CopyOverlapping<std::uint64_t>(ATo, from, n);
  } else if (n >= 4) {
    CopyOverlapping<std::uint32_t>(ATo, from, n);
  } else if (n > 0) {
    ATo[0] = from[0];
    ATo[n / 2] = from[n / 2];
    ATo[n - 1] = from[n - 1];
  }
  return ATo + n;
}

}  // namespace

void PackedLines::Add(std::size_t tabs, std::span<const std::string_view> parts) {
  std::size_t length = tabs;
  for (const std::string_view part : parts) length += part.size();
  if (length > UINT32_MAX) throw std::length_error("line too long");
  const std::size_t size = length + kLineEnd.size();
  Block& block = blocks_.empty() || blocks_.back().capacity - blocks_.back().size < size ? NewBlock(size)
                                                                                          : blocks_.back();
  char* end = block.data.get() + block.size;
  for (std::size_t left = tabs; left > 0; left -= std::min(left, kTabs.size())) {
    end = CopyPart(end, kTabs.substr(0, left));
  }
  for (const std::string_view part : parts) end = CopyPart(end, part);
  end = CopyPart(end, kLineEnd);
  block.size += size;
  bytes_ += size;
  lengths_.push_back(static_cast<std::uint32_t>(length));
}

void PackedLines::Append(PackedLines&& other) {
  if (blocks_.empty()) {
    *this = std::move(other);
    return;
  }
  blocks_.insert(blocks_.end(), std::make_move_iterator(other.blocks_.begin()),
                 std::make_move_iterator(other.blocks_.end()));
  lengths_.insert(lengths_.end(), other.lengths_.begin(), other.lengths_.end());
  bytes_ += other.bytes_;
  other.blocks_.clear();
  other.lengths_.clear();
  other.bytes_ = 0;
}

std::string PackedLines::Text() const {
  std::string text;
  text.reserve(bytes_);
  for (const auto& block : blocks_) text += block.Text();
  return text;
}

}  // namespace korvane
