/*
 * TCEventStruct parses a block declarator and declares a method-pointer type for it. A named block
 * becomes "T" + name + "Event". An unnamed one takes its parameter type names joined by "_" plus
 * "_Event", or TVoidEvent with no parameters. A void return gives a procedure and any other return
 * gives a function with that result type. GetTypeName reports the name only when a block name was
 * parsed, and a nested block is declared in the outer element's own list.
 */
#include <gtest/gtest.h>

#include "elements/TCEventStruct.h"
#include "lineservices/ConversionState.h"

namespace korvane {
namespace {

using Lines = std::vector<std::string>;

class BlockTypeTest : public ::testing::Test {
 protected:
  void SetUp() override { ConversionState().Reset(); }
};

TEST_F(BlockTypeTest, DeclaresANamedMethodPointerType) {
  struct Case {
    std::string fed, declaration, typeName;
  };
  // Traced through the table: unsigned long long gives UInt64, unsigned int Cardinal, and a struct
  // pointer Pointer. _Nullable is dropped, id<NSCopying> becomes id{NSCopying}, and the parameter
  // type becomes _type. An unclosed parameter list gives no parameters at all.
  const Case cases[] = {
      {"void (^handler)(BOOL finished)", "ThandlerEvent=procedure (finished:Boolean) of object;",
       "ThandlerEvent"},
      {"void (^)(BOOL finished)", "TBoolean_Event=procedure (finished:Boolean) of object;", "TBoolean_Event"},
      {"void (^)(void)", "TVoidEvent=procedure () of object;", "TVoidEvent"},
      {"BOOL (^)(int index)", "TInteger_Event=function (index:Integer):Boolean of object;", "TInteger_Event"},
      {"void (^ _Nullable handler)(BOOL finished)", "ThandlerEvent=procedure (finished:Boolean) of object;",
       "ThandlerEvent"},
      {"void (^)(NSString * _Nullable text, id<NSCopying> key)",
       "TNSString_id_Event=procedure (text:NSString;key:id{NSCopying}) of object;", "TNSString_id_Event"},
      {"void (^done)(int type)", "TdoneEvent=procedure (_type:Integer) of object;", "TdoneEvent"},
      {"unsigned long long (^sum)(unsigned int a, struct Node *p)",
       "TsumEvent=function (a:Cardinal;p:Pointer):UInt64 of object;", "TsumEvent"},
      {"NSString * (^)(void)", "TVoidEvent=function ():NSString of object;", "TVoidEvent"},
      {"void (^done)(int x", "TdoneEvent=procedure () of object;", "TdoneEvent"},  // list not closed
      {"void (^)(int x", "TVoidEvent=procedure () of object;", "TVoidEvent"},
      {"void (^\xE5\xAE\x8C)(int \xE5\x80\xBC)",
       "T\xE5\xAE\x8C" "Event=procedure (\xE5\x80\xBC:Integer) of object;", "T\xE5\xAE\x8C" "Event"},
      // A character before the parameter list is dropped whole in place of its "(".
      {"void (^done)\xC2\xA0(int x)", "TdoneEvent=procedure (x:(int) of object;", "TdoneEvent"},
  };
  for (const auto& c : cases) {
    TCEventStruct block;
    block.ParseOCCodeLine(c.fed);
    EXPECT_EQ(block.GetODCodeLine(ParsedTypeNames()), c.declaration) << c.fed;
    std::string typeName = "unchanged";
    block.GetTypeName(typeName);
    EXPECT_EQ(typeName, c.typeName) << c.fed;
    EXPECT_EQ(block.GenerateODCodeLines().Lines(), Lines{c.declaration}) << c.fed;
    // After generating from a single fed line no echo lines remain, so the output is the
    // declaration alone.
    EXPECT_TRUE(block.ObjectiveCCodeLines.Empty()) << c.fed;
    EXPECT_EQ(block.OCCodeLine, "") << c.fed;
  }
}

TEST_F(BlockTypeTest, DeclaratorsWithoutANameDeclareNothing) {
  // The cases are a function pointer, a bare type, empty text, no block and an unclosed block
  // name. None yields a ProcedureName, so nothing is generated and GetTypeName leaves its argument
  // as it was.
  for (const std::string fed : {"void (*callback)(int)", "void", "", "void handler", "void (^handler"}) {
    TCEventStruct block;
    block.ParseOCCodeLine(fed);
    EXPECT_EQ(block.ProcedureName, "") << fed;
    EXPECT_TRUE(block.GenerateODCodeLines().Empty()) << fed;
    std::string typeName = "unchanged";
    block.GetTypeName(typeName);
    EXPECT_EQ(typeName, "unchanged") << fed;
  }
}

// With no owner, the inner block's type goes into this element's own list, and the outer parameter
// uses its name, TinnerEvent.
TEST_F(BlockTypeTest, InnerBlockIsDeclaredInTheOuterElementsOwnList) {
  TCEventStruct block;
  block.ParseOCCodeLine("void (^outer)(void (^inner)(BOOL ok))");
  EXPECT_EQ(block.GetODCodeLine(ParsedTypeNames()), "TouterEvent=procedure (inner:TinnerEvent) of object;");
  EXPECT_EQ(block.PreDatatypeDeclareStringList.Lines(),
            (Lines{"TinnerEvent=procedure (ok:Boolean) of object;"}));
}

// A second parse without Clear takes the new name b but appends its parameter to the earlier one.
// Clear starts the list afresh.
TEST_F(BlockTypeTest, ParsingAgainWithoutClearAppendsParameters) {
  TCEventStruct block;
  block.ParseOCCodeLine("void (^a)(int x)");
  block.ParseOCCodeLine("void (^b)(int y)");
  EXPECT_EQ(block.GetODCodeLine(ParsedTypeNames()), "TbEvent=procedure (x:Integer;y:Integer) of object;");
  block.Clear();
  block.ParseOCCodeLine("void (^c)(int z)");
  EXPECT_EQ(block.GetODCodeLine(ParsedTypeNames()), "TcEvent=procedure (z:Integer) of object;");
}

TEST_F(BlockTypeTest, GeneratesOnceAndEchoesBlockLines) {
  TCEventStruct block;
  // The // comment inside the first line is echoed but left out of the parameters. The second
  // line's echo keeps its indent before the mark.
  LineList lines{"void (^done)(BOOL ok, // first", "    int count)"};
  block.ParseObjectiveCCodeLines(lines);
  const Lines expected{"//void (^done)(BOOL ok, // first", "    //int count)",
                       "TdoneEvent=procedure (ok:Boolean;count:Integer) of object;"};
  EXPECT_EQ(block.GenerateODCodeLines().Lines(), expected);
  EXPECT_EQ(block.GenerateODCodeLines().Lines(), expected);
  // ODCodeLine holds all generated lines joined as comma text, so a repeat generation must not add
  // to them.
  EXPECT_EQ(block.ODCodeLine, block.ODCodeLines.CommaText());
}

}  // namespace
}  // namespace korvane
