/*
 * Tests GetDataType and RemoveAndFixBracketPair, which turn block declarators into named
 * method-pointer types. The type declaration goes to the owner's pre-declaration list when the
 * element has an owner, and to the element's own list otherwise. A null element still gets a type
 * name but records nothing. ConversionState is reset before each test so earlier type names cannot
 * change the results.
 */
#include <gtest/gtest.h>

#include "elements/ElementBlockTypes.h"
#include "lineservices/ConversionState.h"
#include "lineservices/TypeTranslation.h"

namespace korvane {
namespace {

using Lines = std::vector<std::string>;

class ElementBlockTypesTest : public ::testing::Test {
 protected:
  void SetUp() override { ConversionState().Reset(); }
};

// A named block becomes "T" + name + "Event" and a void return gives a procedure. The line is
// advanced past the declarator, and the declaration lands in the owner's list, not the member's.
TEST_F(ElementBlockTypesTest, GetDataTypeTurnsABlockDeclaratorIntoANamedType) {
  TOCCodeLineElementStruct owner;
  TOCCodeLineElementStruct member(&owner);
  std::string type = "void";
  std::string_view line = "(^handler)(BOOL finished);";
  GetDataType(line, type, ElementBlockTypes(&member));
  EXPECT_EQ(type, "ThandlerEvent");
  EXPECT_EQ(line, ";");
  EXPECT_EQ(owner.PreDatatypeDeclareStringList.Lines(),
            (Lines{"ThandlerEvent=procedure (finished:Boolean) of object;"}));
  EXPECT_TRUE(member.PreDatatypeDeclareStringList.Empty());

  TOCCodeLineElementStruct alone;
  type = "BOOL";
  line = "(^)(int index) name";
  // With no name, the type is named from the parameter types (int gives TInteger_Event), and the
  // BOOL return makes it a function returning Boolean.
  GetDataType(line, type, ElementBlockTypes(&alone));
  EXPECT_EQ(type, "TInteger_Event");
  EXPECT_EQ(line, "name");
  EXPECT_EQ(alone.PreDatatypeDeclareStringList.Lines(),
            (Lines{"TInteger_Event=function (index:Integer):Boolean of object;"}));

  // A function-pointer declarator yields no block name and no declaration.
  type = "void";
  // A function pointer clears the type but still consumes the declarator, and the count stays at
  // 1.
  line = "(*callback)(int);";
  GetDataType(line, type, ElementBlockTypes(&alone));
  EXPECT_EQ(type, "");
  EXPECT_EQ(line, ";");
  EXPECT_EQ(alone.PreDatatypeDeclareStringList.Count(), 1);

  // Without an element the declaration goes nowhere.
  type = "void";
  line = "(^done)(void)";
  GetDataType(line, type, ElementBlockTypes(nullptr));
  EXPECT_EQ(type, "TdoneEvent");
}

// One outer bracket pair is removed and inner spaces are kept. A lone "(" or empty text gives "".
TEST_F(ElementBlockTypesTest, RemoveAndFixBracketPairUnwrapsPlainTypes) {
  TOCCodeLineElementStruct element;
  EXPECT_EQ(RemoveAndFixBracketPair("(NSString *)", element), "NSString *");
  EXPECT_EQ(RemoveAndFixBracketPair("( id )", element), " id ");
  EXPECT_EQ(RemoveAndFixBracketPair("(", element), "");
  EXPECT_EQ(RemoveAndFixBracketPair("", element), "");
  // Whole characters go where the brackets are missing.
  EXPECT_EQ(RemoveAndFixBracketPair("\xC2\xA0(void)", element), "(void");
  // With no closing bracket, the last character is dropped whole, three bytes here, so nothing is
  // left.
  EXPECT_EQ(RemoveAndFixBracketPair("(\xE6\x97\xA5", element), "");
  EXPECT_EQ(RemoveAndFixBracketPair("(\xE6\x97\xA5)", element), "\xE6\x97\xA5");
  EXPECT_TRUE(element.PreDatatypeDeclareStringList.Empty());
}

TEST_F(ElementBlockTypesTest, RemoveAndFixBracketPairNamesInlineBlockTypes) {
  TOCCodeLineElementStruct owner;
  TOCCodeLineElementStruct member(&owner);
  EXPECT_EQ(RemoveAndFixBracketPair("(void (^)(BOOL finished))", member), "TBoolean_Event");
  EXPECT_EQ(owner.PreDatatypeDeclareStringList.Lines(),
            (Lines{"TBoolean_Event=procedure (finished:Boolean) of object;"}));
  EXPECT_TRUE(member.PreDatatypeDeclareStringList.Empty());

  TOCCodeLineElementStruct alone;
  EXPECT_EQ(RemoveAndFixBracketPair("(void (^handler)(void))", alone), "ThandlerEvent");
  EXPECT_EQ(alone.PreDatatypeDeclareStringList.Lines(),
            (Lines{"ThandlerEvent=procedure () of object;"}));

  // A block without a usable name keeps the unwrapped text; its (nameless)
  // declaration line is still recorded.
  TOCCodeLineElementStruct nameless;
  // The nameless block keeps its unwrapped text as the type, yet one declaration line is still
  // added.
  EXPECT_EQ(RemoveAndFixBracketPair("((^)x)", nameless), "(^)x");
  EXPECT_EQ(nameless.PreDatatypeDeclareStringList.Count(), 1);
}

}  // namespace
}  // namespace korvane
