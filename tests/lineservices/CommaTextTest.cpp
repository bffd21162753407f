/*
 * Checks how a LineList writes its lines as one comma-separated text, reads such text back, and
 * that awkward lines survive the round trip.
 */
#include <gtest/gtest.h>

#include "lineservices/LineList.h"

namespace korvane {
namespace {

// An item is quoted when it is empty or holds a blank, comma, quote or control character, and
// inner quotes are doubled; so one empty line gives two quotes while an empty list gives nothing.
TEST(CommaText, WritesQuotesOnlyWhereNeeded) {
  struct Case {
    std::vector<std::string> lines;
    std::string text;
  };
  const Case cases[] = {
      {{}, ""},
      {{""}, "\"\""},
      {{"a", "b"}, "a,b"},
      {{"a", "", "b"}, "a,,b"},
      {{"a b"}, "\"a b\""},
      {{"a,b"}, "\"a,b\""},
      {{"say \"hi\""}, "\"say \"\"hi\"\"\""},
      {{"tab\there"}, "\"tab\there\""},
      {{"\x01", "\x20"}, "\"\x01\",\" \""},
      {{std::string("a\0b", 3)}, std::string("a\0b", 3)},  // NUL is not among the quoted characters
      {{"\xE4\xB8\xAD\xE6\x96\x87"}, "\xE4\xB8\xAD\xE6\x96\x87"},
  };
  for (const auto& c : cases) {
    LineList list;
    for (const auto& line : c.lines) list.Add(line);
    EXPECT_EQ(list.CommaText(), c.text);
  }
}

// Unquoted blanks, tabs and newlines split items like commas without adding empty ones, a
// blank-only item between commas is empty, and an unclosed quote takes the rest.
TEST(CommaText, ReadsItemsBlanksQuotesAndEmptyItems) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", {}},
      {"a,b", {"a", "b"}},
      {"  a , b  ", {"a", "b"}},
      {"a b", {"a", "b"}},
      {"\"a b\",c", {"a b", "c"}},
      {"\"say \"\"hi\"\"\"", {"say \"hi\""}},
      {"\"a,b\"", {"a,b"}},
      {"a,,b", {"a", "", "b"}},
      {"a, ,b", {"a", "", "b"}},
      {"a,", {"a", ""}},
      {",a", {"", "a"}},
      {"\"\"", {""}},
      {"\"unclosed", {"unclosed"}},
      {"a\tb\nc", {"a", "b", "c"}},
  };
  for (const auto& c : cases) {
    LineList list;
    list.SetCommaText(c.text);
    EXPECT_EQ(list.Lines(), c.lines) << "text: " << c.text;
  }
}

TEST(CommaText, RoundTripsAwkwardLines) {
  LineList list{"", "  lead", "trail  ", "\"", ",", "x\r\ny", "\x01"};
  LineList back;
  back.SetCommaText(list.CommaText());
  EXPECT_EQ(back.Lines(), list.Lines());
}

}  // namespace
}  // namespace korvane
