/*
 * Checks the byte-level string helpers: one-based search and copy with clamping, concatenation,
 * trimming, replacement, case handling, and the UTF-8 repair and boundary helpers.
 */
#include <gtest/gtest.h>

#include "lineservices/TextPrimitives.h"

namespace korvane {
namespace {

TEST(TextPrimitives, PosFindsFromOffsetOneBased) {
  struct Case {
    std::string sub, s;
    int offset, pos;
  };
  // Positions count bytes from 1: an offset past the text, an empty needle or an empty text gives
  // 0, offset 0 acts like 1, and the three-byte 中 after "a" is found at 2.
  const Case cases[] = {
      {"b", "abcb", 1, 2}, {"b", "abcb", 3, 4}, {"b", "abcb", 5, 0}, {"x", "abc", 1, 0},
      {"", "abc", 1, 0},   {"a", "", 1, 0},     {"a", "abc", 0, 1},  {"\xE4\xB8\xAD", "a\xE4\xB8\xAD", 1, 2},
  };
  for (const auto& c : cases) EXPECT_EQ(Pos(c.sub, c.s, c.offset), c.pos) << c.sub << " in " << c.s;
}

TEST(TextPrimitives, CopyClampsToTheText) {
  struct Case {
    std::string_view text;
    int index, count;
    std::string_view copied;
  };
  // Index is one-based and the count is cut to what remains: index 5 with count 10 of "abcdef"
  // gives "ef", index 0 acts like 1, and a zero or negative count or an index past the end gives
  // an empty result.
  const Case cases[] = {
      {"abcdef", 2, 3, "bcd"}, {"abcdef", 4, Rest, "def"}, {"abcdef", 5, 10, "ef"},
      {"abc", 4, 1, ""},       {"abc", 0, 2, "ab"},        {"abc", 2, 0, ""},
      {"abc", 2, -1, ""},      {"abc", 3, Rest, "c"},      {"", 1, Rest, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Copy(c.text, c.index, c.count), c.copied) << c.text << " " << c.index;
    EXPECT_EQ(CopyView(c.text, c.index, c.count), c.copied) << c.text << " " << c.index;
  }
}

TEST(TextPrimitives, ConcatJoinsLiteralsStringsAndViews) {
  const std::string owned = "Owner";
  const std::string_view view = "\xE4\xB8\xAD";
  EXPECT_EQ(Concat("T", owned, ".", view, std::string(), ";"), "TOwner.\xE4\xB8\xAD;");
  EXPECT_EQ(Concat(""), "");
  // A text with a NUL inside keeps it: parts are taken by length, not to a NUL.
  EXPECT_EQ(Concat(std::string("a\0b", 3), "c"), std::string("a\0bc", 4));
}

TEST(TextPrimitives, TrimReplaceLowerAndPrefix) {
  // The control byte 0x01 is trimmed along with space, tab, CR and LF.
  EXPECT_EQ(Trim(" \t\r\n a b \x01"), "a b");
  EXPECT_EQ(Trim(" \xE4\xB8\xAD "), "\xE4\xB8\xAD");  // bytes above 0x7F are text, not blanks
  EXPECT_EQ(Trim("   "), "");
  EXPECT_EQ(AnsiReplaceStr("aaa", "aa", "b"), "ba");  // left to right, no overlap
  EXPECT_EQ(AnsiReplaceStr("aXa", "x", "y"), "aXa");  // case-sensitive
  EXPECT_EQ(AnsiReplaceStr("abc", "", "y"), "abc");
  EXPECT_EQ(LowerCase("AbC\xC3\x89"), "abc\xC3\x89");  // ASCII letters only
  EXPECT_TRUE(StartsWith("typedef enum", "typedef"));
  EXPECT_FALSE(StartsWith("Typedef", "typedef"));
  EXPECT_TRUE(SameText("Class", "cLASS"));
  EXPECT_FALSE(SameText("Class", "Classes"));
}

TEST(TextPrimitives, InvalidUtf8BytesAreReplacedOneByOne) {
  struct Case {
    std::string text, replaced;
  };
  // Each byte that cannot stand in valid UTF-8 becomes its own U+FFFD (EF BF BD), so the
  // three-byte surrogate yields three replacements and the cut-short sequence two.
  const Case cases[] = {
      {"Route", "Route"},
      {"R\xC3\xA9seau", "R\xC3\xA9seau"},
      {"R\xE9seau", "R\xEF\xBF\xBDseau"},                                  // Latin-1
      {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                           // overlong "/"
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},         // surrogate
      {"end\xE4\xB8", "end\xEF\xBF\xBD\xEF\xBF\xBD"},                    // cut short
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WithInvalidUtf8Replaced(c.text), c.replaced) << c.text;
    EXPECT_TRUE(IsValidUtf8(c.replaced)) << c.text;
  }
}

TEST(TextPrimitives, Utf8HelpersNeverSplitASequence) {
  const std::string text = "a\xE4\xB8\xAD\xE6\x96\x87";  // "a中文"
  // In "a中文" 中 fills bytes 1 to 3 and 文 bytes 4 to 6, so a prefix of 3 bytes shrinks to 1, the
  // last character starts at 4, the last two at 1, and asking for more characters than exist gives
  // 0.
  EXPECT_EQ(Utf8SafePrefixLength(text, 0), 0u);
  EXPECT_EQ(Utf8SafePrefixLength(text, 1), 1u);
  EXPECT_EQ(Utf8SafePrefixLength(text, 3), 1u);
  EXPECT_EQ(Utf8SafePrefixLength(text, 4), 4u);
  EXPECT_EQ(Utf8SafePrefixLength(text, 99), text.size());
  EXPECT_EQ(Utf8LastCharsOffset(text, 1), 4u);
  EXPECT_EQ(Utf8LastCharsOffset(text, 2), 1u);
  EXPECT_EQ(Utf8LastCharsOffset(text, 5), 0u);
  EXPECT_EQ(Utf8FirstCharLength(text), 1u);
  EXPECT_EQ(Utf8FirstCharLength("\xE4\xB8\xAD"), 3u);
  EXPECT_EQ(Utf8FirstCharLength(""), 0u);
  EXPECT_EQ(Utf8DropFront(text, 1), "\xE4\xB8\xAD\xE6\x96\x87");
  EXPECT_EQ(Utf8DropFront(text, 2), "\xE6\x96\x87");  // the character cut into goes whole
  EXPECT_EQ(Utf8DropFront(text, 6), "");
  EXPECT_EQ(Utf8DropFront(text, 99), "");
  EXPECT_EQ(UpperFirst("abc"), "Abc");
  EXPECT_EQ(UpperFirst("\xC3\xA9t"), "\xC3\xA9t");
  EXPECT_EQ(UpperFirst(""), "");
}

}  // namespace
}  // namespace korvane
