/*
 * Checks how TOCHeaderFile sorts C-level header lines into element kinds: imports, enumerations,
 * structures, typedefs, class forward declarations, extern constants and defines. Enumeration and
 * structure blocks run from their opening line to their closing line. The tests pin down that a
 * semicolon inside a trailing comment does not close a block, that a one-line enumeration is taken
 * alone, and what an enumeration left open at the end of input collects.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include "elements/TOCClassPreDeclareStruct.h"
#include "elements/TOCConstStruct.h"
#include "elements/TOCDefineStruct.h"
#include "elements/TOCEnumStruct.h"
#include "elements/TOCImportHeaderStruct.h"
#include "elements/TOCStructStruct.h"
#include "elements/TOCTypedefStruct.h"
#include "headerconversion/TOCHeaderFile.h"
#include "lineservices/ConversionState.h"

namespace korvane {
namespace {

using Lines = std::vector<std::string>;

class CDeclarationWalkTest : public ::testing::Test {
 protected:
  void SetUp() override { ConversionState().Reset(); }
};

TEST_F(CDeclarationWalkTest, EachKindBecomesItsElementWithItsBlock) {
  TOCHeaderFile header;
  header.ParseObjectiveCCodeLines(LineList::InputLines({
      "#import <A/B.h>",
      "typedef enum {",
      "    KindA, // a; b",
      "} Kind;",
      "typedef struct {",
      "    int x;",
      "} Point;",
      "typedef int Count;",
      "@class View;",
      "extern int Total;",
      "#define Max 3",
  }));
  const ElementList& elements = header.OCElementStructList;
  // Eleven lines give seven elements, because the enum and the struct each take their whole block.
  ASSERT_EQ(elements.size(), 7u);
  EXPECT_EQ(typeid(*elements[0]), typeid(TOCImportHeaderStruct));
  const auto* enumeration = dynamic_cast<TOCEnumStruct*>(elements[1].get());
  ASSERT_NE(enumeration, nullptr);
  EXPECT_EQ(enumeration->EnumTypeName, "Kind");  // the ";" in the comment does not close the block
  EXPECT_EQ(enumeration->EnumValueList.Lines(), (Lines{"    KindA, // a; b"}));
  const auto* record = dynamic_cast<TOCStructStruct*>(elements[2].get());
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->StructTypeName, "Point");
  EXPECT_EQ(typeid(*elements[3]), typeid(TOCTypedefStruct));
  EXPECT_EQ(typeid(*elements[4]), typeid(TOCClassPreDeclareStruct));
  EXPECT_EQ(typeid(*elements[5]), typeid(TOCConstStruct));
  EXPECT_EQ(typeid(*elements[6]), typeid(TOCDefineStruct));
}

TEST_F(CDeclarationWalkTest, OneLineEnumerationNeedsNoBlock) {
  TOCHeaderFile header;
  header.ParseObjectiveCCodeLines(LineList::InputLines({"typedef enum {A, B} Mode;", "int x;"}));
  ASSERT_EQ(header.OCElementStructList.size(), 2u);
  // The one-line enumeration is echoed, and its values go into a Mode_ list with only the first
  // value left uncommented. Mode becomes Integer, and empty lines come before the echo of int x.
  EXPECT_EQ(header.GenerateODCodeLines().Lines(),
            (Lines{"", "//typedef enum {A, B} Mode;", "Mode_=(", "A//, B", ");", "Mode=Integer;", "", "", "",
                   "", "//int x;"}));
}

TEST_F(CDeclarationWalkTest, EnumerationLeftOpenTakesTheRestAndOneEmptyLine) {
  TOCHeaderFile header;
  header.ParseObjectiveCCodeLines(LineList::InputLines({"enum {", "  OpenA,", "  OpenB"}));
  ASSERT_EQ(header.OCElementStructList.size(), 1u);
  const auto& enumeration = dynamic_cast<TOCEnumStruct&>(*header.OCElementStructList[0]);
  // The open block takes every remaining line, then one empty line, then its opening line again.
  // The value list keeps only the two values.
  EXPECT_EQ(enumeration.ObjectiveCCodeLines.Lines(), (Lines{"enum {", "  OpenA,", "  OpenB", "", "enum {"}));
  EXPECT_EQ(enumeration.EnumValueList.Lines(), (Lines{"  OpenA,", "  OpenB"}));
}

}  // namespace
}  // namespace korvane
