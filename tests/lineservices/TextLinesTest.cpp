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

// One rule splits a text into lines wherever it is read; a byte-order mark
// is no part of a header's first line.
TEST(TextLines, SplitsAsALineListReadsAFile) {
  const std::string texts[] = {"", "a", "a\r\n", "a\r\nb\nc\rd", "a\n\nb\n", "\n", "\r\n\r\n", "a\r\r\nb",
                               "a\n\r", "\xE4\xB8\xAD\r\n\xE6\x96\x87", "a\n\xEF\xBB\xBF"};
  for (const std::string& text : texts) {
    const TextLines lines(text);
    EXPECT_EQ(AllLines(lines), SplitIntoLines(text)) << ::testing::PrintToString(text);
    EXPECT_EQ(lines.ToLineList().Lines(), SplitIntoLines(text)) << ::testing::PrintToString(text);
    EXPECT_EQ(AllLines(TextLines("\xEF\xBB\xBF" + text)), SplitIntoLines(text)) << ::testing::PrintToString(text);
  }
}

TEST(TextLines, ReadsEmptyLinesOutsideTheText) {
  const TextLines lines("a\nb");
  EXPECT_EQ(lines[-1], "");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines.ToLineList()[5], "");
  EXPECT_EQ(TextLines::Of(LineList{"a"})[1], "");
  // Lines the engine gathers raise there, as its line lists do.
  TextLines gathered;
  EXPECT_THROW((void)gathered[0], EListError);
  gathered.Add("a");
  EXPECT_THROW((void)gathered[1], EListError);
  EXPECT_THROW((void)gathered.ToLineList()[1], EListError);
}

TEST(TextLines, TakesTheLinesOfAListAsTheyStand) {
  const LineList list{"\xEF\xBB\xBF" "a", "", "b  "};
  EXPECT_EQ(AllLines(TextLines::Of(list)), list.Lines());
  EXPECT_EQ(TextLines::Of(LineList()).Count(), 0);
}

// An element's echo is built line by line, after a text read whole or from
// nothing, and gives back its last line; every line reads as it was added.
TEST(TextLines, AddsAndTakesBackLinesAfterAnyText) {
  const std::string texts[] = {"", "a", "a\r\n", "a\r", "a\n\n", "\xEF\xBB\xBF", "\xEF\xBB\xBF" "b"};
  for (const std::string& text : texts) {
    TextLines lines(text);
    Lines expected = SplitIntoLines(WithoutByteOrderMark(text));
    for (std::string added : {"", "x y", "a line longer than a short string"}) {
      expected.push_back(added);
      lines.Add(std::string_view(added));
      EXPECT_EQ(lines.Lines(), expected) << ::testing::PrintToString(text);
    }
    EXPECT_EQ(lines.TakeLast(), expected.back());
    expected.pop_back();
    lines.Add(std::string("moved"));
    expected.emplace_back("moved");
    EXPECT_EQ(lines.Lines(), expected) << ::testing::PrintToString(text);
  }

  TextLines echo;
  echo.Add(std::string("first"));
  const TextLines copy = echo;
  echo.Add("second");
  EXPECT_EQ(echo.Lines(), (Lines{"first", "second"}));
  EXPECT_EQ(copy.Lines(), Lines{"first"});
  EXPECT_EQ(echo.TakeLast(), "second");
  EXPECT_EQ(echo.TakeLast(), "first");
  EXPECT_TRUE(echo.Empty());
  echo.Add("");
  EXPECT_EQ(echo.Lines(), Lines{""});
}

}  // namespace
}  // namespace korvane
