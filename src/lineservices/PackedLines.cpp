#include "lineservices/PackedLines.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace korvane {

namespace {

// Large enough that a block holds hundreds of lines, small enough that the
// room left unused at the end of the last block does not count.
constexpr std::size_t kBlockSize = 64 * 1024;

}  // namespace

std::string& PackedLines::BlockWithRoomFor(std::size_t size) {
  if (blocks_.empty() || blocks_.back().capacity() - blocks_.back().size() < size) {
    blocks_.emplace_back().reserve(std::max(kBlockSize, size));
  }
  return blocks_.back();
}

void PackedLines::Add(std::string_view first, std::string_view second) {
  const std::size_t length = first.size() + second.size();
  if (length > UINT32_MAX) throw std::length_error("line too long");
  std::string& block = BlockWithRoomFor(length + kLineEnd.size());
  block.append(first);
  block.append(second);
  block.append(kLineEnd);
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
  other.blocks_.clear();
  other.lengths_.clear();
}

std::string PackedLines::Text() const {
  std::string text;
  std::size_t size = 0;
  for (const auto& block : blocks_) size += block.size();
  text.reserve(size);
  for (const auto& block : blocks_) text += block;
  return text;
}

}  // namespace korvane
