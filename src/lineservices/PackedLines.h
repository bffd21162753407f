// Lines packed back to back into large blocks, each followed by CR LF as in
// a written file: generated output that is only appended to and then read
// once in order takes about its own size in memory and one allocation per
// block instead of a string per line, and is written out a block at a time.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

class PackedLines {
 public:
  PackedLines() = default;
  // Makes room for about `bytes` of text (line ends included) in one block.
  void Reserve(std::size_t bytes) {
    if (blocks_.empty() && bytes > 0) NewBlock(bytes);
  }
  // The lines of any range of strings, e.g. a line list.
  template <typename Lines>
  static PackedLines Of(const Lines& ALines) {
    PackedLines packed;
    for (const auto& line : ALines) packed.Add(line);
    return packed;
  }

  // Appends one line made of `first` followed by `second`.
  void Add(std::string_view first, std::string_view second = {}) {
    const std::string_view parts[] = {first, second};
    Add(0, parts);
  }
  // Appends one line: `tabs` tab characters, then the parts in order.
  void Add(std::size_t tabs, std::span<const std::string_view> parts);
  // Appends the lines of a list that is not needed any more, moving its blocks.
  void Append(PackedLines&& other);

  std::size_t Count() const { return count_; }

  // Calls `visit` with each line in order.
  template <typename Visit>
  void ForEach(Visit&& visit) const {
    VisitLines(visit, [](std::size_t) {});
  }
  // Calls `visit` with each line in order, freeing each block once its lines
  // are read, and leaves the list empty: moving lines into another list then
  // never holds them twice.
  template <typename Visit>
  void Drain(Visit&& visit) {
    VisitLines(visit, [this](std::size_t ABlock) { blocks_[ABlock].data.reset(); });
    *this = PackedLines();
  }

  // The lines each followed by CR LF.
  std::string Text() const;
  // Calls `write` with the pieces of Text() in order.
  template <typename Write>
  void ForEachPieceOfText(Write&& write) const {
    for (const auto& block : blocks_) write(block.Text());
  }

 private:
  static constexpr std::string_view kLineEnd = "\r\n";

  // Written once, front to back, with no need to be cleared first.
  struct Block {
    std::unique_ptr<char[]> data;
    std::size_t size = 0;
    std::size_t capacity = 0;
    std::string_view Text() const { return {data.get(), size}; }
  };

  // A new last block with room for at least `size` bytes.
  Block& NewBlock(std::size_t size);

  std::vector<Block> blocks_;
  // Calls `visit` with each line in order, and `read` with each block once
  // its lines are visited.
  template <typename Visit, typename BlockRead>
  void VisitLines(Visit& visit, BlockRead&& read) const {
    std::size_t block = 0;
    std::size_t offset = 0;
    auto lengths = lengths_.cbegin();
    for (std::size_t line = 0; line < count_; ++line) {
      const std::uint32_t length = NextLength(lengths);
      // A line never spans two blocks.
      while (offset == blocks_[block].size) {
        read(block);
        ++block;
        offset = 0;
      }
      visit(std::string_view(blocks_[block].data.get() + offset, length));
      offset += length + kLineEnd.size();
    }
  }

  using Lengths = std::deque<std::uint8_t>;
  // Reads the length at AAt, leaving AAt after it.
  static std::uint32_t NextLength(Lengths::const_iterator& AAt) {
    std::uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
      const std::uint8_t byte = *AAt++;
      length |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
      if ((byte & 0x80) == 0) return length;
    }
  }

  // Each line's length, seven bits to a byte from the lowest, the high bit
  // set where more follow: most lines are shorter than 128 bytes and cost one
  // byte here, not four (on a unit of short lines the lengths had taken
  // almost half as much as the text). A deque grows without copying what it
  // holds, so a long list never needs its lengths twice over.
  Lengths lengths_;
  std::size_t count_ = 0;
  std::size_t bytes_ = 0;  // of all blocks, line ends included
};

}  // namespace korvane
