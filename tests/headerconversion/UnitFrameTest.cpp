// The frame of a unit holds only what Pascal accepts where it stands: type
// declarations in type sections, and each header line kept at least as a
// comment.
#include <gtest/gtest.h>

#include <string>

#include "headerconversion/TOCHeaderFile.h"
#include "headerconversion/TypeSectionSink.h"
#include "headerconversion/UnitAssembly.h"
#include "lineservices/ConversionState.h"
#include "lineservices/TextPrimitives.h"
#include "support/WithoutGuids.h"

namespace korvane {
namespace {

class UnitFrameTest : public ::testing::Test {
 protected:
  // ConvertHeaderToUnit and GetUnitCodeLines both use the shared conversion state, so it starts
  // clean in each test.
  void SetUp() override { ConversionState().Reset(); }

  // The type section of the unit, as the streaming conversion writes it,
  // after checking that the model lays out the same unit.
  static std::string TypeSection(const std::string& AHeaderText) {
    const LineList lines = LineList::InputLines(SplitIntoLines(AHeaderText));
    // Converted with library "'lib.a'" and an empty prefix and suffix, so the unit head is "unit
    // Frame;".
    const std::string streamed = ConvertHeaderToUnit(TextLines::Of(lines), "Frame", "'lib.a'", "", "").Lines.Text();
    TOCHeaderFile header;
    header.ParseObjectiveCCodeLines(lines);
    // The streamed and model units must match (GUIDs aside) before the type section is cut from
    // the streamed one.
    EXPECT_EQ(WithoutGuids(streamed), WithoutGuids(header.GetUnitCodeLines("Frame", "'lib.a'", "", "").Text()));

    const std::string text = AnsiReplaceStr(streamed, "\r\n", "\n");
    // The section starts right after "\tid=Pointer;\n\n", which is 14 characters: a tab, 11 for
    // "id=Pointer;" and two line ends. It runs up to the first "{$ENDIF}".
    const std::size_t start = text.find("\tid=Pointer;\n\n") + 14;
    return text.substr(start, text.find("{$ENDIF}") - start);
  }
};

// The define opens a const section, so "type" is written again before Level, the first type after
// it. The three routines follow every type, in header order, even though Key and Reset came before
// Done and Width.
TEST_F(UnitFrameTest, RoutinesFollowTheTypesAndConstantsReopenTheTypeSection) {
  EXPECT_EQ(TypeSection("#import <Foundation/Foundation.h>\n"
                        "#define LIMIT 3\n"
                        "typedef NSInteger Level;\n"
                        "extern NSString * const Key;\n"
                        "FOUNDATION_EXPORT void Reset(void);\n"
                        "typedef void (^Done)(BOOL ok);\n"
                        "FOUNDATION_EXPORT void Run(Done done);\n"
                        "typedef NSInteger Width;\n"),
            "\t//#define LIMIT 3\n"
            "\t const LIMIT=3; //#define LIMIT 3\n"
            "\t//typedef NSInteger Level;\n"
            "\n"
            "\t//typedef NSInteger Level;\n"
            "type\n"
            "\tLevel=NSInteger;\n"
            "\tTDoneEvent=procedure (ok:Boolean) of object;\n"
            "\t//typedef void (^Done)(BOOL ok);\n"
            "\n"
            "\t//typedef void (^Done)(BOOL ok);\n"
            "\t//typedef NSInteger Width;\n"
            "\n"
            "\t//typedef NSInteger Width;\n"
            "\tWidth=NSInteger;\n"
            "\t//extern NSString * const Key;\n"
            "\tfunction Key:NSString;\n"
            "\t//FOUNDATION_EXPORT void Reset(void);\n"
            "\t{FOUNDATION_EXPORT} procedure Reset();cdecl;\n"
            "\t//FOUNDATION_EXPORT void Run(Done done);\n"
            "\t{FOUNDATION_EXPORT} procedure Run(done:Done);cdecl;\n");
}

// A line's kind comes from its first word, skipping a leading brace comment. "functionTable" and
// "constants" are types because the word runs on. The tab-indented function and the comment line
// are Other, while " const" with a single space reads as Const.
TEST_F(UnitFrameTest, KindsOfTypeSectionLines) {
  const struct {
    std::string line;
    TypeSectionLine kind;
  } cases[] = {
      {"Level=NSInteger;", TypeSectionLine::Type},
      {"{FOUNDATION_EXPORT} function Make(a:Integer):Integer;cdecl;", TypeSectionLine::Routine},
      {"{} procedure Reset();cdecl;", TypeSectionLine::Routine},
      {"function Key:NSString;", TypeSectionLine::Routine},
      {" const LIMIT=3; //#define LIMIT 3", TypeSectionLine::Const},
      {"functionTable=Pointer;", TypeSectionLine::Type},
      {"constants=record", TypeSectionLine::Type},
      {"  //extern NSString * const Key;", TypeSectionLine::Other},
      {"\tfunction member:Integer;cdecl;", TypeSectionLine::Other},
      {"", TypeSectionLine::Other},
      {"{unclosed", TypeSectionLine::Other},
  };
  for (const auto& c : cases) {
    const std::string_view line = c.line;
    // Each case is passed as a span holding a single view.
    EXPECT_EQ(KindOfTypeSectionLine(std::span(&line, 1)), c.kind) << c.line;
  }
  // Lines handed over in parts read as the joined line.
  const std::string_view parts[] = {"", " con", "st X=1;"};
  // "" + " con" + "st X=1;" join into " const X=1;".
  EXPECT_EQ(KindOfTypeSectionLine(parts), TypeSectionLine::Const);
}

// None of the linkage guard's lines may turn into a declaration: not "\"C\"" as an exported
// variable, and no function without a name.
TEST_F(UnitFrameTest, CppLinkageGuardIsOnlyEchoed) {
  const std::string types = TypeSection("#ifdef __cplusplus\n"
                                        "extern \"C\" {\n"
                                        "#endif\n"
                                        "void Reset(int level);\n"
                                        "#ifdef __cplusplus\n"
                                        "}\n"
                                        "#endif\n");
  EXPECT_NE(types.find("\t////extern \"C\" {\n"), std::string::npos) << types;
  EXPECT_NE(types.find("\t//}\n"), std::string::npos) << types;
  EXPECT_EQ(types.find("\"C\";"), std::string::npos) << types;
  EXPECT_EQ(types.find("function :"), std::string::npos) << types;
}

// A class the header declares further down is declared ahead as an
// interface, one it declared already gets no second declaration, and one
// declared elsewhere stays an untyped pointer.
TEST_F(UnitFrameTest, ForwardDeclarationsOfTheHeadersOwnClasses) {
  const std::string types = TypeSection("@interface Early : NSObject\n"
                                        "@end\n"
                                        "@class Route, Early, Layer;\n"
                                        "@protocol Delegate;\n"
                                        "@class Delegate, Pin;\n"
                                        "@interface Route : NSObject\n"
                                        "@end\n"
                                        "@protocol Delegate <NSObject>\n"
                                        "@end\n"
                                        "@interface Pin (Extras)\n"
                                        "@end\n");
  // Route is declared further down, so it gets "=interface;". Early was declared above and is
  // skipped, while Layer, never declared here, is a Pointer.
  EXPECT_NE(types.find("\t//@class Route, Early, Layer;\n\tRoute=interface;\n\tLayer=Pointer;\n"), std::string::npos)
      << types;
  // Delegate's protocol comes later, so it becomes an interface. Pin appears only as a category,
  // so it stays a Pointer.
  EXPECT_NE(types.find("\t//@class Delegate, Pin;\n\tDelegate=interface;\n\tPin=Pointer;\n"), std::string::npos)
      << types;
  EXPECT_EQ(types.find("Early=Pointer;"), std::string::npos) << types;
  EXPECT_EQ(types.find("Early=interface;"), std::string::npos) << types;
}

TEST_F(UnitFrameTest, LinesOfContinuedDefinesAndFunctionPointersAreKept) {
  const std::string types = TypeSection("#define SWAP(a, b) \\\n"
                                        "  do { a = b; } \\\n"
                                        "  while (0)\n"
                                        "typedef void (*Callback)(int code);\n"
                                        "#define AFTER 2\n");
  // Each continued line of SWAP is echoed with its indentation kept in front of "//". The function
  // pointer typedef becomes "Callback=Pointer;". AFTER still converts, so the continuation ended
  // at the line without a backslash.
  EXPECT_EQ(types,
            "\t//#define SWAP(a, b) \\\n"
            "\t  //do { a = b; } \\\n"
            "\t  //while (0)\n"
            "\t//typedef void (*Callback)(int code);\n"
            "\n"
            "\t//typedef void (*Callback)(int code);\n"
            "\tCallback=Pointer;\n"
            "\t//#define AFTER 2\n"
            "\t const AFTER=2; //#define AFTER 2\n");
}

TEST_F(UnitFrameTest, DeclarationsInsideAClassThatAreNoMembersAreEchoed) {
  const std::string types = TypeSection("@interface Cell : NSObject\n"
                                        "{\n"
                                        "  struct CellFlags {\n"
                                        "    int state;\n"
                                        "  } flags;\n"
                                        "}\n"
                                        "typedef int Inner;\n"
                                        "- (void)draw;\n"
                                        "@end\n");
  // The struct inside the instance-variable braces and the typedef after them are echoed at member
  // depth, two tabs, and are not converted.
  EXPECT_NE(types.find("\t\t//  struct CellFlags {\n"), std::string::npos) << types;
  EXPECT_NE(types.find("\t\t//typedef int Inner;\n"), std::string::npos) << types;
  // The "@end" closing the interface is not echoed into the type section.
  EXPECT_EQ(types.find("@end"), std::string::npos) << types;
}

}  // namespace
}  // namespace korvane
