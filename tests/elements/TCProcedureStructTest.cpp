#include <gtest/gtest.h>

#include "elements/TCProcedureStruct.h"
#include "lineservices/ConversionState.h"

namespace korvane {
namespace {

using Lines = std::vector<std::string>;

class CFunctionTest : public ::testing::Test {
 protected:
  void SetUp() override { ConversionState().Reset(); }
};

TEST_F(CFunctionTest, DeclarationBecomesEchoAndCdeclLine) {
  TCProcedureStruct element;
  element.ParseOCCodeLine("DEMO_EXPORT void SetLevel(int level, BOOL flag);");
  EXPECT_TRUE(element.AnsiCProcedureHasEnd);
  EXPECT_EQ(element.GenerateODCodeLines().Lines(),
            (Lines{"//DEMO_EXPORT void SetLevel(int level, BOOL flag);",
                   "{DEMO_EXPORT} procedure SetLevel(level:Integer;flag:Boolean);cdecl;"}));
}

// An inline function's body in a header gives no name; its lines, comments
// included, are still echoed so nothing of the header is lost.
TEST_F(CFunctionTest, WithoutNameEchoesItsLinesOnly) {
  TCProcedureStruct element;
  element.ParseOCCodeLine("PSWait()");
  EXPECT_FALSE(element.AnsiCProcedureHasEnd);
  LineList block = LineList::InputLines({"PSWait()", "{", "  // do nothing.", "}"});
  element.ParseObjectiveCCodeLines(block);
  EXPECT_TRUE(element.ProcedureName.empty());
  const LineList& lines = element.GenerateODCodeLines();
  EXPECT_EQ(lines[0], "//PSWait()");
  EXPECT_EQ(lines[2], "  //// do nothing.");
  EXPECT_EQ(element.GenerateODCodeLines().Count(), lines.Count());
}

}  // namespace
}  // namespace korvane
