/*
 * Checks how TOCEnumStruct converts a C or Objective-C enumeration into a Pascal enumerated type.
 * The head line goes to ParseOCCodeLine, which sets EnumTypeName and EnumHasEnd. When the
 * enumeration goes on, the whole block, head line included, is passed to ParseObjectiveCCodeLines,
 * which fills EnumValueList. GenerateODCodeLines echoes the source as comments, writes Name_=(
 * values ); and, for named types, Name=Integer;. Enumerations without a usable name draw a number
 * from ConversionState().UnkownEnumIndex, which is why the fixture resets that shared state before
 * each test.
 */
#include <gtest/gtest.h>

#include "elements/TOCEnumStruct.h"
#include "lineservices/ConversionState.h"

namespace korvane {
namespace {

using Lines = std::vector<std::string>;

class EnumTest : public ::testing::Test {
 protected:
  void SetUp() override { ConversionState().Reset(); }

  // Fed as the header walk feeds it: the head line, then the whole block when
  // the head line does not end the enumeration.
  static void FeedAsHeader(TOCEnumStruct& AEnum, const Lines& ALines) {
    AEnum.ParseOCCodeLine(ALines[0]);
    // A head line that already closes the enumeration holds all its values, so the block pass is
    // skipped.
    if (AEnum.EnumHasEnd) return;
    LineList block(LineList::PastEnd::Raise);
    // The block starts with the head line again, as the header walk hands over the whole
    // enumeration.
    for (const auto& line : ALines) block.Add(line);
    AEnum.ParseObjectiveCCodeLines(block);
  }

  // A fresh element on each call, so each unnamed enumeration generated here draws its own number.
  static Lines Generate(const Lines& ALines) {
    TOCEnumStruct e;
    FeedAsHeader(e, ALines);
    return e.GenerateODCodeLines().Lines();
  }
};

TEST_F(EnumTest, WorkedExample) {
  // Expected output, in order: four echo lines and the head echoed again; Mode_=( with the values,
  // where 0x10 becomes $10 and the last comma moves into a comment; then the closing parenthesis,
  // Mode=Integer; and four empty lines.
  EXPECT_EQ(Generate({"typedef enum {", "    ModeNone = 0,", "    ModeFast = 0x10, // quick", "} Mode;"}),
            (Lines{"//typedef enum {", "    //ModeNone = 0,", "    //ModeFast = 0x10, // quick",
                   "//} Mode;", "//typedef enum {", "Mode_=(", "    ModeNone = 0,",
                   "    ModeFast = $10//, // quick", ");", "Mode=Integer;", "", "", "", ""}));
}

TEST_F(EnumTest, NsEnumKeepsMacroArgumentsAsComment) {
  TOCEnumStruct e;
  // The macro arguments and the opening brace stay in EnumValueList as a comment line. The type
  // name is the macro's last argument.
  e.ParseOCCodeLine("typedef NS_ENUM(NSInteger, Mode) {");
  EXPECT_EQ(e.EnumTypeName, "Mode");
  EXPECT_EQ(e.EnumValueList.Lines(), (Lines{"//(NSInteger, Mode) {"}));

  const Lines out = Generate({"typedef NS_ENUM(NSInteger, Mode) {", "    ModeA,", "    ModeB", "};"});
  // Skips the four echo lines and the repeated head, so the slice starts at the Mode_=( line.
  const Lines body(out.begin() + 5, out.begin() + 11);
  EXPECT_EQ(body, (Lines{"Mode_=(", "//(NSInteger, Mode) {", "    ModeA,", "    ModeB", ");",
                         "Mode=Integer;"}));
}

TEST_F(EnumTest, NameFromHeadAndClosingLines) {
  struct Case {
    Lines lines;
    std::string name;
  };
  // The name is taken from "enum Name :", from the last macro argument, or from a name after the
  // closing brace, which wins over the macro's. An availability macro after the brace is not taken
  // as a name. "enum Mode {" without a colon leaves the name empty.
  const Case cases[] = {
      {{"enum Mode : NSInteger {", "  A,", "  B", "};"}, "Mode"},
      {{"enum\xC2\xA0Mode : NSInteger {", "  A,", "};"}, "Mode"},  // the character after "enum" goes whole
      {{"typedef enum : NSInteger {", "  XA,", "  YB", "};"}, ""},
      {{"enum Mode {", "  XA,", "  YB", "};"}, ""},
      {{"typedef NS_ENUM(NSInteger, Mode) {", "  A,", "} NS_ENUM_AVAILABLE(10_0, 6_0);"}, "Mode"},
      {{"typedef NS_ENUM(NSInteger, Mode) {", "  A,", "} Kind;"}, "Kind"},
      // The other enumeration macros name the type in their last argument too.
      {{"typedef NS_OPTIONS(NSUInteger, UIFoo) {", "  A = 1 << 0,", "};"}, "UIFoo"},
      {{"typedef CF_ENUM(int32_t, CFFoo) {", "  A,", "};"}, "CFFoo"},
      {{"typedef NS_CLOSED_ENUM(NSInteger, Side) {", "  A,", "};"}, "Side"},
      {{"typedef NS_ERROR_ENUM(FooErrorDomain, FooError) {", "  A = 1,", "};"}, "FooError"},
  };
  for (const auto& c : cases) {
    TOCEnumStruct e;
    FeedAsHeader(e, c.lines);
    EXPECT_EQ(e.EnumTypeName, c.name) << c.lines[0];
  }
}

TEST_F(EnumTest, BlockLinesOfOtherKinds) {
  TOCEnumStruct e;
  // The block mixes a stray brace, a line comment, preprocessor lines, an empty line, attribute
  // macros between a name and its value, and block comments.
  FeedAsHeader(e, {"typedef enum {", "{", "    // note", "#if X", "    ModeOld NS_UNAVAILABLE = 3,",
                   "    ModeNew API_AVAILABLE(ios(10.0)) = 4,", "", "    /* long", "     comment */",
                   "    ModeLast = 5, /* last */", "#endif", "} Mode;"});
  // Comment and preprocessor lines become "//" lines, and the lone "{" and the empty line are
  // dropped. NS_UNAVAILABLE is kept inside braces as a Pascal comment, while the API_AVAILABLE
  // call is removed. A trailing block comment is put behind "//".
  EXPECT_EQ(e.EnumValueList.Lines(),
            (Lines{"//    // note", "//#if X", "    ModeOld {NS_UNAVAILABLE} = 3,",
                   "    ModeNew  = 4,", "//    /* long", "//     comment */",
                   "    ModeLast = 5, // /* last */", "//#endif"}));
  const Lines out = e.GenerateODCodeLines().Lines();
  // The last line holding code loses its comma; comment lines after it are skipped.
  EXPECT_EQ(out[out.size() - 8], "    ModeLast = 5//, // /* last */");
}

TEST_F(EnumTest, OperatorsAndHexRewritten) {
  const Lines out = Generate({"typedef enum {", "    OptA = 1 << 0,", "    OptB = OptA | 0xFF,",
                              "    OptC = 8 >> 1 & 3", "} Opt;"});
  // Index 7 follows the five echo lines, the repeated head and Opt_=(.
  const Lines values(out.begin() + 7, out.begin() + 10);
  // Pascal has no bit operators on enumerated values: OptA is read through Ord.
  EXPECT_EQ(values, (Lines{"    OptA = 1  shl  0,", "    OptB = Ord(OptA)  or  $FF,",
                           "    OptC = 8  shr  1  and  3"}));
}

TEST_F(EnumTest, ValuesPascalCannotReadBecomeComments) {
  struct Case {
    std::string value;
    std::string pascal;
  };
  // Integer suffixes are stripped, 0x and 0X become $, and a leading zero reads as octal, so 010
  // gives 8. Casts are kept inside braces, and ~ becomes not. A four-character literal becomes its
  // hexadecimal value with the literal kept in braces. A value Pascal cannot read is commented out
  // in braces from the equals sign to the end of the value.
  const Case cases[] = {
      {"  B = 0xFFFFFFFFUL,", "  B = $FFFFFFFF,"},
      {"  B = (1ULL << 3) | 2u,", "  B = (1  shl  3)  or  2,"},
      {"  B = 0XffLL,", "  B = $ff,"},
      {"  B = 010,", "  B = 8,"},  // octal
      {"  B = (NSUInteger)-1,", "  B = {(NSUInteger)}-1,"},
      {"  B = (unsigned int *)2,", "  B = {(unsigned int *)}2,"},
      {"  B = ~0,", "  B = not 0,"},
      {"  B = 'abcd',", "  B = $61626364{'abcd'},"},
      {"  B = A + 2,", "  B = A + 2,"},
      {"  B = (A | A) << 1,", "  B = (Ord(A)  or  Ord(A))  shl  1,"},
      {"  B = ~A,", "  B = not Ord(A),"},
      // Names from elsewhere, macros, operators without a Pascal twin.
      {"  B = NSUIntegerMax,", "  B {= NSUIntegerMax},"},
      {"  B = UINT_MAX,", "  B {= UINT_MAX},"},
      {"  B = MAKE(1, 2),", "  B {= MAKE(1, 2)},"},
      {"  B = (1 << Other),", "  B {= (1 << Other)},"},
      {"  B = 8 / 2,", "  B {= 8 / 2},"},
      {"  B = 1.5,", "  B {= 1.5},"},
      {"  B = '\\n',", "  B {= '\\n'},"},
      {"  B ATTR(x) = 2,", "  B = 2,"},
      // The value's own comment stays a comment, untouched.
      {"  B = 1UL, ///< text 0x1 | 2", "  B = 1, ///< text 0x1 | 2"},
  };
  for (const auto& c : cases) {
    // Five echo lines, the repeated head, T_=( and A's line come first, so out[8] is the converted
    // line under test. The fixed neighbours keep the total at sixteen lines.
    const Lines out = Generate({"typedef enum {", "  A = 1,", c.value, "  C", "} T;"});
    ASSERT_EQ(out.size(), 16u);
    EXPECT_EQ(out[8], c.pascal) << c.value;
  }
}

// A value spread over lines is converted as a whole. B's parts are rewritten on both lines, while
// every line of C, which names Far, is commented out, and so is the #define inside the block.
TEST_F(EnumTest, ValueOverSeveralLinesIsReadWhole) {
  const Lines out = Generate({"enum {", "  A = 1,", "  B = (A", "       | 2),", "  C = (Far", "       | 2),",
                              "#define X Y", "  D", "} T;"});
  const Lines values(out.begin() + 11, out.begin() + 18);
  EXPECT_EQ(values, (Lines{"  A = 1,", "  B = (Ord(A)", "        or  2),", "  C {= (Far}", "       {| 2)},",
                           "{#define X Y}", "  D"}));
}

TEST_F(EnumTest, PieceWithoutNameIsCommentedWithItsComma) {
  // The name T comes from the line after the closing brace.
  const Lines out = Generate({"typedef enum", "  {", "    A = 0,", "    B", "  }", "T;"});
  // The closing brace on a line of its own is no value.
  EXPECT_EQ(Lines(out.begin() + 7, out.begin() + 11), (Lines{"T_=(", "    A = 0,", "    B", "  (*}*)"}));
}

TEST_F(EnumTest, LastCommaFoundOutsideComments) {
  // The comma moved into a comment is the one before the trailing "// x", not one of the commas
  // inside MAKE(1, 2).
  const Lines out = Generate({"enum {", "  A = 1,", "  B = MAKE(1, 2), // x", "};"});
  EXPECT_EQ(out[out.size() - 6], "  B {= MAKE(1, 2)}//, // x");
  // A brace in front of a name is wrapped in (* *), so the name after it stays a value.
  EXPECT_EQ(Generate({"enum {", "  A = 1,", "  } , B", "};"})[7], "  (*} ,*) B");
}

TEST_F(EnumTest, OneLineForms) {
  TOCEnumStruct e;
  // A head line that closes the enumeration sets EnumHasEnd and is converted on its own.
  e.ParseOCCodeLine("typedef enum {A, B} Mode;");
  EXPECT_TRUE(e.EnumHasEnd);
  EXPECT_EQ(e.EnumTypeName, "Mode");
  EXPECT_EQ(e.GenerateODCodeLines().Lines(),
            (Lines{"//typedef enum {A, B} Mode;", "Mode_=(", "A//, B", ");", "Mode=Integer;", "", "",
                   "", ""}));

  TOCEnumStruct noBraces;
  // Without braces no values are found. EnumValueList holds one empty line, and EnumTypeName is
  // all the text before the semicolon.
  noBraces.ParseOCCodeLine("typedef NS_ENUM(NSInteger, Mode);");
  EXPECT_EQ(noBraces.EnumTypeName, "typedef NS_ENUM(NSInteger, Mode)");
  EXPECT_EQ(noBraces.EnumValueList.Lines(), (Lines{""}));
}

TEST_F(EnumTest, FirstValuesOnTheHeadLine) {
  TOCEnumStruct e;
  // Values after the opening brace on the head line become the first EnumValueList line, without
  // the brace.
  e.ParseOCCodeLine("enum { KeyA = 1,");
  EXPECT_FALSE(e.EnumHasEnd);
  EXPECT_EQ(e.EnumValueList.Lines(), (Lines{" KeyA = 1,"}));
}

TEST_F(EnumTest, NameFromSharedBeginningOfValues) {
  struct Case {
    Lines values;
    std::string head;
  };
  // Without a given name, the name is the shared start of the value lines, with blanks dropped and
  // cut back to whole characters. It is used only when it is longer than one character; otherwise
  // Enum_Unknow_ plus a number is used. The numbers climb across rows because the state is reset
  // only once per test.
  const Case cases[] = {
      {{"    OptNone = 0,", "    OptAll = 1,"}, "Opt_=("},
      {{"  A = 1,", "  B = 2,"}, "Enum_Unknow_0=("},  // only blanks shared
      {{"Xa,", "Xb"}, "Enum_Unknow_1=("},              // one character shared
      // Shared bytes end inside a character: the name stops before it.
      {{"Kart\xC3\xA9" "A,", "Kart\xC3\xA8" "B"}, "Kart_=("},
      {{"\xC3\xA9\xC3\xA9x,", "\xC3\xA9\xC3\xA9y"}, "\xC3\xA9\xC3\xA9_=("},
      {{"\xC3\xA9x,", "\xC3\xA9y"}, "Enum_Unknow_2=("},  // a single shared character
      // Comment and empty lines are no values: they would name it a comment.
      {{"  // Note - order", "  // is significant", "", "  ModeA = 1,", "  /* b */", "  ModeB"}, "Mode_=("},
  };
  for (const auto& c : cases) {
    Lines block{"enum {"};
    block.insert(block.end(), c.values.begin(), c.values.end());
    block.push_back("};");
    const Lines out = Generate(block);
    // Each block line is echoed once and the first line is repeated, so the head of the Pascal
    // type sits at block.size() + 1.
    ASSERT_GT(out.size(), block.size() + 1);
    EXPECT_EQ(out[block.size() + 1], c.head) << c.values[0];
  }
}

TEST_F(EnumTest, NumberedEnumerationsContinueAndGetNoIntegerType) {
  // An unnamed enumeration whose values share no name gets Enum_Unknow_ plus the counter and no
  // Name=Integer line. Each generation advances the counter by one.
  const Lines block{"enum {", "  A = 1,", "  B = 2", "};"};
  const Lines first = Generate(block);
  EXPECT_EQ(Lines(first.begin() + 5, first.end()),
            (Lines{"Enum_Unknow_0=(", "  A = 1,", "  B = 2", ");", "", "", "", ""}));
  EXPECT_EQ(Generate(block)[5], "Enum_Unknow_1=(");
  EXPECT_EQ(ConversionState().UnkownEnumIndex, 2);
}

TEST_F(EnumTest, GeneratesOnceAndUsesOneNumber) {
  // Generating again returns the same lines and does not draw a second number.
  TOCEnumStruct e;
  FeedAsHeader(e, {"enum {", "  A,", "  B", "};"});
  const Lines first = e.GenerateODCodeLines().Lines();
  EXPECT_EQ(e.GenerateODCodeLines().Lines(), first);
  EXPECT_EQ(ConversionState().UnkownEnumIndex, 1);
}

TEST_F(EnumTest, NoValuesGenerateNothing) {
  // An enumeration without values produces no lines and leaves the counter at zero.
  TOCEnumStruct e;
  FeedAsHeader(e, {"typedef enum {", "};"});
  EXPECT_TRUE(e.GenerateODCodeLines().Empty());
  EXPECT_EQ(ConversionState().UnkownEnumIndex, 0);
}

TEST_F(EnumTest, CommentOpenAtTheEndOfTheInputReadsOnePastIt) {
  // The whole input handed over as one block, as the "enum" conversion does.
  LineList input = LineList::InputLines({"enum {", "  A,", "  /* open"});
  TOCEnumStruct e;
  // A block comment still open at the end of the input adds one more "//" line past the last input
  // line. The "enum {" head line itself does not appear among the values.
  e.ParseObjectiveCCodeLines(input);
  EXPECT_EQ(e.EnumValueList.Lines(), (Lines{"  A,", "//  /* open", "//"}));

  LineList gathered{"enum {", "  /* open"};
  TOCEnumStruct g;
  // A list built from an initializer list behaves the same way.
  g.ParseObjectiveCCodeLines(gathered);
  EXPECT_EQ(g.EnumValueList.Lines(), (Lines{"//  /* open", "//"}));
}

}  // namespace
}  // namespace korvane
