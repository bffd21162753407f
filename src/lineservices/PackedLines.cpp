#include "lineservices/PackedLines.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace korvane {

namespace {

// Each new block holds a sixteenth of the text so far, up to a size that holds
// hundreds of lines: the room left free at the end of the last block is
// never more than a sixteenth of the text, and a short text takes little.
constexpr std::size_t kFirstBlockSize = 256;
constexpr std::size_t kLargestBlockSize = 64 * 1024;

}  // namespace

std::string& PackedLines::BlockWithRoomFor(std::size_t size) {
  if (blocks_.empty() || blocks_.back().capacity() - blocks_.back().size() < size) {
    const std::size_t grown = std::clamp(bytes_ / 16, kFirstBlockSize, kLargestBlockSize);
    blocks_.emplace_back().reserve(std::max(grown, size));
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
  bytes_ += length + kLineEnd.size();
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
  for (const auto& block : blocks_) text += block;
  return text;
}

}  // namespace korvane
