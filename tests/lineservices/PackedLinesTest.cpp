/*
 * Checks that PackedLines gives back, through ForEach and Drain, exactly the lines put in by Add,
 * two-part Add and Append, in their order. Unpacked copies every line into a vector so whole lists
 * can be compared with EXPECT_EQ.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lineservices/PackedLines.h"

namespace korvane {
namespace {

std::vector<std::string> Unpacked(const PackedLines& ALines) {
  std::vector<std::string> lines;
  ALines.ForEach([&](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

// Lines of every length, empty ones among them, so that many end exactly at
// or just past a block's end, and one longer than a whole block.
std::vector<std::string> VariedLines() {
  std::vector<std::string> lines;
  for (int i = 0; i < 6000; ++i) lines.push_back(std::string(static_cast<std::size_t>(i % 97), char('a' + i % 26)));
  lines.push_back(std::string(200000, 'L'));
  lines.push_back("");
  lines.push_back("Größe 📍 末尾");
  return lines;
}

TEST(PackedLines, GivesBackEveryLineAsAdded) {
  const std::vector<std::string> lines = VariedLines();
  PackedLines packed;
  for (const auto& line : lines) packed.Add(line);
  EXPECT_EQ(packed.Count(), lines.size());
  EXPECT_EQ(Unpacked(packed), lines);

  PackedLines joined;
  joined.Add("\t", "type");
  EXPECT_EQ(Unpacked(joined), std::vector<std::string>{"\ttype"});
}

TEST(PackedLines, AppendKeepsTheOrderAcrossPartlyFilledBlocks) {
  const std::vector<std::string> lines = VariedLines();
  PackedLines first;
  PackedLines second;
  PackedLines empty;
  // Indices 0 to 3000 go to first and the rest to second, so the join falls after 3001 lines of
  // mixed lengths.
  for (std::size_t i = 0; i < lines.size(); ++i) (i < 3001 ? first : second).Add(lines[i]);
  first.Append(std::move(empty));
  first.Append(std::move(second));
  first.Add("");
  first.Add("last");

  std::vector<std::string> expected = lines;
  expected.insert(expected.end(), {"", "last"});
  EXPECT_EQ(Unpacked(first), expected);
  EXPECT_EQ(first.Text().substr(0, 5), "\r\nb\r\n");
}

TEST(PackedLines, DrainGivesEveryLineAndLeavesTheListEmpty) {
  const std::vector<std::string> lines = VariedLines();
  PackedLines packed;
  for (const auto& line : lines) packed.Add(line);
  std::vector<std::string> drained;
  packed.Drain([&](std::string_view line) { drained.emplace_back(line); });
  EXPECT_EQ(drained, lines);
  // After Drain the list holds no line and no text, yet a later Add starts a fresh list.
  EXPECT_EQ(packed.Count(), 0u);
  EXPECT_EQ(packed.Text(), "");
  packed.Add("again");
  EXPECT_EQ(Unpacked(packed), std::vector<std::string>{"again"});
}

}  // namespace
}  // namespace korvane
