/*
 * Checks TOCDefineStruct, which turns a #define line into a Pascal const declaration.
 * ParseOCCodeLine splits the line into name and value and fills DefineValue. GenerateODCodeLines
 * then gives the source echoed behind "//", followed by one const line that repeats the source as
 * a trailing comment. A define without a value generates nothing.
 */
#include <gtest/gtest.h>

#include "elements/TOCDefineStruct.h"
#include "lineservices/ConversionState.h"

namespace korvane {
namespace {

using Lines = std::vector<std::string>;

TEST(Define, ConstantLinesAndDefinesWithoutValue) {
  // These tests have no fixture, so the shared ConversionState is reset by hand.
  ConversionState().Reset();
  struct Case {
    std::string line;
    Lines generated;
  };
  // The rows show how values are rewritten. 0xFF becomes $FF, and one outer pair of parentheses is
  // dropped, so (1 << 4) gives 1 << 4. An @"..." string becomes a quoted Pascal string. A source
  // comment is placed before the echo comment.
  const Case cases[] = {
      {"#define ModeVersion 3",
       {"//#define ModeVersion 3", " const ModeVersion=3; //#define ModeVersion 3"}},
      {"#define ModeMask 0xFF // low byte",
       {"//#define ModeMask 0xFF // low byte",
        " const ModeMask=$FF;// low byte //#define ModeMask 0xFF // low byte"}},
      {"#define ModeShift (1 << 4)",
       {"//#define ModeShift (1 << 4)", " const ModeShift=1 << 4; //#define ModeShift (1 << 4)"}},
      {"#define ModeNeg (-1)", {"//#define ModeNeg (-1)", " const ModeNeg=-1; //#define ModeNeg (-1)"}},
      {"#define ModeCast ((int)5)",
       {"//#define ModeCast ((int)5)", " const ModeCast=(int; //#define ModeCast ((int)5)"}},
      {"#define ModeTwice(x) ((x) * 2)",
       {"//#define ModeTwice(x) ((x) * 2)", " const ModeTwice(x)=(x; //#define ModeTwice(x) ((x) * 2)"}},
      {"#define ModeVersion @\"2.4.1\" // shown",
       {"//#define ModeVersion @\"2.4.1\" // shown",
        " const ModeVersion='2.4.1';// shown //#define ModeVersion @\"2.4.1\" // shown"}},
      {"#define ModeFlag", {}},
      {"#define ModeFlag ", {}},
  };
  for (const auto& c : cases) {
    TOCDefineStruct d;
    d.ParseOCCodeLine(c.line);
    EXPECT_EQ(d.GenerateODCodeLines().Lines(), c.generated) << c.line;
    // A second generation gives the same lines as the first, so GenerateODCodeLines does not
    // append to earlier output.
    EXPECT_EQ(d.GenerateODCodeLines().Lines(), c.generated) << c.line;
  }
}

// A value that is one string literal becomes a Pascal string; a value Pascal
// quotes cannot hold as it stands (escapes, several literals, a literal cut by
// a "//" taken for a comment) is written as the header has it.
TEST(Define, StringLiteralValues) {
  ConversionState().Reset();
  struct Case {
    std::string line;
    std::string value;
  };
  // A single quote inside the literal is doubled, as Pascal strings require. A leading @ is
  // optional, and an empty literal gives ''.
  const Case cases[] = {
      {"#define ModeName @\"\xE5\x9C\xB0\xE5\x9B\xBE\"", "'\xE5\x9C\xB0\xE5\x9B\xBE'"},
      {"#define ModeFormat \"lu\"", "'lu'"},
      {"#define ModeQuote @\"it's (one)\"", "'it''s (one)'"},
      {"#define ModeEmpty @\"\"", "''"},
      {"#define ModeEscape @\"a\\n\"", "@\"a\\n\""},
      {"#define ModeTwo @\"a\" @\"b\"", "@\"a\" @\"b\""},
      {"#define ModeUrl @\"http://x\"", "@\"http:"},
  };
  for (const auto& c : cases) {
    TOCDefineStruct d;
    d.ParseOCCodeLine(c.line);
    EXPECT_EQ(d.DefineValue, c.value) << c.line;
  }
}

}  // namespace
}  // namespace korvane
