/*
 * Checks TOCHeaderFile's two stages: ParseObjectiveCCodeLines turns input lines into element
 * structs, and GenerateODCodeLines turns those elements into Pascal lines. The expected outputs
 * show the rules: a leading empty line, and each input line echoed behind "//" ahead of its
 * translation. Parsing and generation read and write the state that ConversionState() returns, so
 * the fixture resets it before every test, and some tests check that state directly.
 */
#include <gtest/gtest.h>

#include "elements/TCProcedureStruct.h"
#include "elements/TOCNoteStruct.h"
#include "headerconversion/TOCHeaderFile.h"
#include "lineservices/ConversionState.h"

namespace korvane {
namespace {

using Lines = std::vector<std::string>;

class HeaderFileTest : public ::testing::Test {
 protected:
  // Parse empties the type lists and generation fills them again, so a test run after another
  // would otherwise start from that test's leftovers.
  void SetUp() override { ConversionState().Reset(); }

  // Parse followed by generate on a fresh header. Its result always starts with the empty line
  // that the other expectations show.
  static Lines Convert(const Lines& AInput) {
    TOCHeaderFile header;
    header.ParseObjectiveCCodeLines(LineList::InputLines(AInput));
    return header.GenerateODCodeLines().Lines();
  }
};

// With no elements, generation yields only the leading empty line.
TEST_F(HeaderFileTest, EmptyInputGivesOneEmptyLine) {
  TOCHeaderFile header;
  header.ParseObjectiveCCodeLines(LineList::InputLines());
  EXPECT_TRUE(header.OCElementStructList.empty());
  EXPECT_EQ(header.GenerateODCodeLines().Lines(), Lines{""});
}

TEST_F(HeaderFileTest, CommentBlankIgnoredAndUnrecognisedLinesComeBackAsComments) {
  EXPECT_EQ(Convert({"", "   ", "#pragma mark - Views", "// text", "@end", "NS_ASSUME_NONNULL_BEGIN",
                     "/* one line */", "#include <stdio.h>", "// \xE5\x9C\xB0\xE5\x9B\xBE"}),
            (Lines{"", "", "//   ", "////#pragma mark - Views", "//// text", "////@end",
                   "//NS_ASSUME_NONNULL_BEGIN", "///* one line */", "////#include <stdio.h>",
                   "//// \xE5\x9C\xB0\xE5\x9B\xBE"}));
}

TEST_F(HeaderFileTest, CommentBlocksAreGatheredIntoOneNoteElement) {
  TOCHeaderFile header;
  header.ParseObjectiveCCodeLines(LineList::InputLines({"/*", " * text", " */", "// after"}));
  ASSERT_EQ(header.OCElementStructList.size(), 2u);
  EXPECT_NE(dynamic_cast<TOCNoteStruct*>(header.OCElementStructList[0].get()), nullptr);
  EXPECT_EQ(header.GenerateODCodeLines().Lines(), (Lines{"", "//{", "// * text", "// }", "//// after"}));

  // Only the first and the closing line are changed; a "/*" between stays.
  EXPECT_EQ(Convert({"/** \xE6\xB3\xA8", "/* inner", "end */ x */"}),
            (Lines{"", "//{* \xE6\xB3\xA8", "///* inner", "//end } x }"}));
}

// The open comment takes "text" and then one empty line read past the end, which comes back as a
// bare "//". The function before it still converts, with empty braces because it has no export
// macro.
TEST_F(HeaderFileTest, CommentLeftOpenTakesTheRestAndOneEmptyLine) {
  EXPECT_EQ(Convert({"void A(void);", "/*", "text"}),
            (Lines{"", "//void A(void);", "{} procedure A();cdecl;", "//{", "//text", "//"}));
}

// The three lines of Move make one element, and its parameter names come from all of them.
TEST_F(HeaderFileTest, CFunctionIsGatheredUpToItsClosingLine) {
  TOCHeaderFile header;
  header.ParseObjectiveCCodeLines(LineList::InputLines(
      {"DEMO_EXPORT void Move(int x,", "    int y,", "    int z);", "void Next(void);"}));
  ASSERT_EQ(header.OCElementStructList.size(), 2u);
  const auto* move = dynamic_cast<TCProcedureStruct*>(header.OCElementStructList[0].get());
  ASSERT_NE(move, nullptr);
  EXPECT_EQ(move->ParamNames.Lines(), (Lines{"x", "y", "z"}));
  // Each gathered line is echoed with its indentation kept in front of "//". Next comes the joined
  // line: " //" plus the lines joined by single spaces. The export macro lands in braces ahead of
  // the procedure.
  EXPECT_EQ(header.GenerateODCodeLines().Lines(),
            (Lines{"", "//DEMO_EXPORT void Move(int x,", "    //int y,", "    //int z);",
                   " //DEMO_EXPORT void Move(int x,     int y,     int z);",
                   "{DEMO_EXPORT} procedure Move(x:Integer;y:Integer;z:Integer);cdecl;",
                   "//void Next(void);", "{} procedure Next();cdecl;"}));
}

// A function defined in the header, with its body, is only echoed: the
// library holds no symbol to bind it to.
TEST_F(HeaderFileTest, CFunctionBlockEndsAtABraceOrAtTheEndOfInput) {
  // In the first case the brace line ends the element, and After still converts. In the second,
  // "b" never closes, so the element takes the empty line past the end, which is echoed as "", and
  // Sum gets an empty parameter list.
  EXPECT_EQ(Convert({"int Twice(int x)", "{ return x; }", "void After(void);"}),
            (Lines{"", "//int Twice(int x)", "//{ return x; }", " //int Twice(int x) { return x; }",
                   "//void After(void);", "{} procedure After();cdecl;"}));
  // Its parameter list never closes, so it gets no parameters.
  EXPECT_EQ(Convert({"int Sum(int a,", "int b"}),
            (Lines{"", "//int Sum(int a,", "//int b", "", " //int Sum(int a, int b ",
                   "{} function Sum():Integer;cdecl;"}));
}

// The list is built without InputLines, yet the output matches the unclosed Sum case above: one
// empty line past the end, and a joined line ending in a space.
TEST_F(HeaderFileTest, InputWithoutEmptyLinesPastTheEndIsReadThroughAnAccessor) {
  TOCHeaderFile header;
  header.ParseObjectiveCCodeLines(LineList{"int Sum(int a,"});
  EXPECT_EQ(header.GenerateODCodeLines().Lines(),
            (Lines{"", "//int Sum(int a,", "", " //int Sum(int a, ", "{} function Sum():Integer;cdecl;"}));
}

// CodeLines holds the parsed input as given. Repeated generation returns the same lines, and a new
// parse replaces both the elements (one, not three) and the output.
TEST_F(HeaderFileTest, OutputIsBuiltOncePerParse) {
  TOCHeaderFile header;
  const LineList input = LineList::InputLines({"// one", "float Half(float v);"});
  header.ParseObjectiveCCodeLines(input);
  EXPECT_EQ(header.CodeLines.Lines(), input.Lines());
  const Lines first = header.GenerateODCodeLines().Lines();
  EXPECT_EQ(first, (Lines{"", "//// one", "//float Half(float v);", "{} function Half(v:single):single;cdecl;"}));
  EXPECT_EQ(header.GenerateODCodeLines().Lines(), first);

  header.ParseObjectiveCCodeLines(LineList::InputLines({"// two"}));
  EXPECT_EQ(header.OCElementStructList.size(), 1u);
  EXPECT_EQ(header.GenerateODCodeLines().Lines(), (Lines{"", "//// two"}));
}

// The stale entries are gone right after parsing. Generation then records PNSDictionary and
// NSDictionary from the parameter type.
TEST_F(HeaderFileTest, ParseEmptiesTheTypeListsOfTheConversionState) {
  ConversionState().ParsedPointerDataTypes.Add("PStale");
  ConversionState().ParsedAllDataTypes.Add("Stale");
  TOCHeaderFile header;
  header.ParseObjectiveCCodeLines(LineList::InputLines({"DEMO_EXPORT void Load(NSDictionary *options);"}));
  EXPECT_TRUE(ConversionState().ParsedPointerDataTypes.Empty());
  header.GenerateODCodeLines();
  EXPECT_EQ(ConversionState().ParsedPointerDataTypes.Lines(), Lines{"PNSDictionary"});
  EXPECT_EQ(ConversionState().ParsedAllDataTypes.Lines(), Lines{"NSDictionary"});
}

// Reset brings back the state the program starts in: the unit-name settings
// of the last unit, the reserved words and the count of unnamed enumerations
// all act on a conversion.
TEST_F(HeaderFileTest, AConversionAfterResetIsThatOfAFreshState) {
  // The import depends on the unit-name prefix, the unnamed enum on the enumeration count, and the
  // parameter names "end" and "type" on the reserved-word list.
  const Lines header{"#import \"MapTypes.h\"", "enum {", "  A = 1,", "  B = 2", "};",
                     "void Halt(int end);", "- (void)stop:(Class)type;"};
  // A default-constructed state counts as the starting point against which Reset is measured.
  ConversionState() = TConversionState();
  const Lines fresh = Convert(header);

  TConversionState& state = ConversionState();
  // Changes the prefix, the suffix and the keyword list, the three settings that the header above
  // can show.
  state.UnitNamePrefix = "Other.";
  state.UnitNameBackfix = "";
  state.DelphiKeywords.Clear();
  EXPECT_NE(Convert(header), fresh) << "the state left behind shows in the conversion";

  // After Reset the output must equal the fresh one, so Reset has to restore each of those three
  // settings to its constructed value.
  state.Reset();
  EXPECT_EQ(Convert(header), fresh);
}

}  // namespace
}  // namespace korvane
