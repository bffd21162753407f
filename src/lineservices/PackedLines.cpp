#include "lineservices/PackedLines.h"

#include <algorithm>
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

}  // namespace

PackedLines::Block& PackedLines::NewBlock(std::size_t size) {
  const std::size_t capacity = std::max(std::clamp(bytes_, kFirstBlockSize, kLargestBlockSize), size);
  blocks_.push_back({std::make_unique_for_overwrite<char[]>(capacity), 0, capacity});
  return blocks_.back();
}

void PackedLines::Add(std::size_t tabs, std::span<const std::string_view> parts) {
  std::size_t length = tabs;
  for (const std::string_view part : parts) length += part.size();
  if (length > UINT32_MAX) throw std::length_error("line too long");
  const std::size_t size = length + kLineEnd.size();
  Block& block = blocks_.empty() || blocks_.back().capacity - blocks_.back().size < size ? NewBlock(size)
                                                                                          : blocks_.back();
  char* end = block.data.get() + block.size;
  end = std::fill_n(end, tabs, '\t');
  for (const std::string_view part : parts) end = std::copy(part.begin(), part.end(), end);
  std::copy(kLineEnd.begin(), kLineEnd.end(), end);
  block.size += size;
  bytes_ += size;
  for (; length >= 0x80; length >>= 7) lengths_.push_back(static_cast<std::uint8_t>(length | 0x80));
  lengths_.push_back(static_cast<std::uint8_t>(length));
  ++count_;
}

void PackedLines::Append(PackedLines&& other) {
  if (blocks_.empty()) {
    *this = std::move(other);
    return;
  }
  blocks_.insert(blocks_.end(), std::make_move_iterator(other.blocks_.begin()),
                 std::make_move_iterator(other.blocks_.end()));
  lengths_.insert(lengths_.end(), other.lengths_.begin(), other.lengths_.end());
  count_ += other.count_;
  bytes_ += other.bytes_;
  other.blocks_.clear();
  other.lengths_.clear();
  other.count_ = 0;
  other.bytes_ = 0;
}

std::string PackedLines::Text() const {
  std::string text;
  text.reserve(bytes_);
  for (const auto& block : blocks_) text += block.Text();
  return text;
}

}  // namespace korvane
