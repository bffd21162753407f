#include <gtest/gtest.h>

#include "elements/TOCStructStruct.h"
#include "lineservices/ConversionState.h"

namespace korvane {
namespace {

using Lines = std::vector<std::string>;

class StructTest : public ::testing::Test {
 protected:
  void SetUp() override { ConversionState().Reset(); }

  // Fed as the header walk feeds it.
  static void FeedAsHeader(TOCStructStruct& AStruct, const Lines& ALines) {
    AStruct.ParseOCCodeLine(ALines[0]);
    if (AStruct.StructHasEnd) return;
    LineList block;
    for (const auto& line : ALines) block.Add(line);
    AStruct.ParseObjectiveCCodeLines(block);
  }
};

TEST_F(StructTest, WorkedExample) {
  TOCStructStruct s;
  FeedAsHeader(s, {"typedef struct {", "    int start;", "    int length; // chars", "} Span;"});
  EXPECT_EQ(s.StructTypeName, "Span");
  EXPECT_EQ(s.OCCodeLineElementStructList.size(), 2u);
  const Lines expected{"//typedef struct {", "    //int start;", "    //int length; // chars",
                       "//} Span;", "//typedef struct {", "Span=record", "\tstart:Integer;",
                       "\tlength:Integer;// chars", "end;", "PSpan=^Span;",
                       "SpanArray=array of Span;", "PSpanArray=^SpanArray;", "", "", "", ""};
  EXPECT_EQ(s.GenerateODCodeLines().Lines(), expected);
  EXPECT_EQ(s.GenerateODCodeLines().Lines(), expected);
}

TEST_F(StructTest, OneLineForms) {
  TOCStructStruct empty;
  empty.ParseOCCodeLine("typedef struct {} Empty;");
  EXPECT_TRUE(empty.StructHasEnd);
  EXPECT_TRUE(empty.OCCodeLineElementStructList.empty());
  EXPECT_EQ(empty.GenerateODCodeLines().Lines(),
            (Lines{"//typedef struct {} Empty;", "Empty=record", "end;", "PEmpty=^Empty;",
                   "EmptyArray=array of Empty;", "PEmptyArray=^EmptyArray;", "", "", "", ""}));

  TOCStructStruct pair;
  pair.ParseOCCodeLine("typedef struct {int a;} Pair;");
  EXPECT_EQ(pair.StructTypeName, "");
  EXPECT_EQ(pair.GenerateODCodeLines()[1], "=record");
  EXPECT_EQ(pair.GenerateODCodeLines()[2], "end;");

  TOCStructStruct node;
  node.ParseOCCodeLine("typedef struct Node Node;");
  EXPECT_EQ(node.StructTypeName, "typedef struct Node Node");
}

TEST_F(StructTest, NameOnlyAfterTheClosingBrace) {
  struct Case {
    Lines lines;
    std::string name;
  };
  const Case cases[] = {
      {{"struct Span {", "    int a;", "};"}, ""},
      {{"typedef struct {", "    int a;", "}"}, ""},
      {{"typedef struct {", "    int a;", "} Two; // pair"}, "Two"},
  };
  for (const auto& c : cases) {
    TOCStructStruct s;
    FeedAsHeader(s, c.lines);
    EXPECT_EQ(s.StructTypeName, c.name) << c.lines[0];
  }
}

TEST_F(StructTest, MembersAndLinesThatAreNoMembers) {
  TOCStructStruct s;
  FeedAsHeader(s, {"typedef struct {", "{", "", "    // comment", "#if X", "    int first;",
                   "    NSString *label; // shown", "} Item;"});
  EXPECT_EQ(s.StructValueList.Count(), 6);
  EXPECT_EQ(s.OCCodeLineElementStructList.size(), 6u);
  const Lines out = s.GenerateODCodeLines().Lines();
  const Lines record(out.begin() + 9, out.begin() + 13);
  EXPECT_EQ(record, (Lines{"Item=record", "\tfirst:Integer;", "\tlabel:NSString;// shown", "end;"}));
}

TEST_F(StructTest, NoMemberLinesGenerateNothing) {
  TOCStructStruct s;
  FeedAsHeader(s, {"typedef struct {", "} Nothing;"});
  EXPECT_TRUE(s.GenerateODCodeLines().Empty());
}

TEST_F(StructTest, ReparsingDropsEarlierMembers) {
  TOCStructStruct s;
  FeedAsHeader(s, {"typedef struct {", "    int a;", "} A;"});
  FeedAsHeader(s, {"typedef struct {", "    int b;", "    int c;", "} B;"});
  EXPECT_EQ(s.StructTypeName, "B");
  EXPECT_EQ(s.OCCodeLineElementStructList.size(), 2u);
}

}  // namespace
}  // namespace korvane
