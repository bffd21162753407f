#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lineservices/TextLines.h"

namespace korvane {
namespace {

using Lines = std::vector<std::string>;

Lines AllLines(const TextLines& ALines) {
  Lines lines;
  for (int i = 0; i < ALines.Count(); ++i) lines.emplace_back(ALines[i]);
  return lines;
}

TEST(TextLines, SplitsAsALineListReadsAFile) {
  struct Case {
    std::string text;
    Lines lines;
  };
  const Case cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\n", {"a"}},
      {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
      {"a\n\nb\n", {"a", "", "b"}},
      {"\n", {""}},
      {"\r\n\r\n", {"", ""}},
      {"a\r\r\nb", {"a", "", "b"}},
      {"a\n\r", {"a", ""}},
      {"\xEF\xBB\xBF" "a\nb", {"a", "b"}},
      {"a\n\xEF\xBB\xBF", {"a", "\xEF\xBB\xBF"}},
      {"\xE4\xB8\xAD\r\n\xE6\x96\x87", {"\xE4\xB8\xAD", "\xE6\x96\x87"}},
  };
  for (const auto& c : cases) {
    const TextLines lines(c.text);
    EXPECT_EQ(AllLines(lines), c.lines) << ::testing::PrintToString(c.text);
    EXPECT_EQ(lines.ToLineList().Lines(), c.lines) << ::testing::PrintToString(c.text);
  }
}

TEST(TextLines, ReadsEmptyLinesOutsideTheText) {
  const TextLines lines("a\nb");
  EXPECT_EQ(lines[-1], "");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines.ToLineList()[5], "");
  EXPECT_EQ(TextLines()[0], "");
}

TEST(TextLines, TakesTheLinesOfAListAsTheyStand) {
  const LineList list{"\xEF\xBB\xBF" "a", "", "b  "};
  EXPECT_EQ(AllLines(TextLines::Of(list)), list.Lines());
  EXPECT_EQ(TextLines::Of(LineList()).Count(), 0);
}

}  // namespace
}  // namespace korvane
