/*
 * Checks how TOCStructStruct reads C struct declarations, from one-line typedefs to blocks over
 * several lines. It writes a Pascal record with a pointer type, a dynamic array type and a pointer
 * to that array. FeedAsHeader gives the first line alone and, unless that line already closed the
 * struct, the whole block again, first line included. Generation echoes the source behind // and
 * repeats the first line's echo before the record.
 */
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
    // A one-line form is already closed after its first line, so no block follows.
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
  EXPECT_EQ(s.Fields.size(), 2u);
  // Echoes keep the source's indent in front of the //, the field's note moves behind its Pascal
  // field, and the listing ends with four empty lines.
  const Lines expected{"//typedef struct {", "    //int start;", "    //int length; // chars",
                       "//} Span;", "//typedef struct {", "Span=record", "\tstart:Integer;",
                       "\tlength:Integer;// chars", "end;", "PSpan=^Span;",
                       "SpanArray=array of Span;", "PSpanArray=^SpanArray;", "", "", "", ""};
  EXPECT_EQ(s.GenerateODCodeLines().Lines(), expected);
  // A second call gives the same lines.
  EXPECT_EQ(s.GenerateODCodeLines().Lines(), expected);
}

TEST_F(StructTest, OneLineForms) {
  TOCStructStruct empty;
  empty.ParseOCCodeLine("typedef struct {} Empty;");
  EXPECT_TRUE(empty.StructHasEnd);
  EXPECT_TRUE(empty.Fields.empty());
  EXPECT_EQ(empty.GenerateODCodeLines().Lines(),
            (Lines{"//typedef struct {} Empty;", "Empty=record", "end;", "PEmpty=^Empty;",
                   "EmptyArray=array of Empty;", "PEmptyArray=^EmptyArray;", "", "", "", ""}));

  TOCStructStruct pair;
  pair.ParseOCCodeLine("typedef struct {int a;} Pair;");
  // With a member inside one-line braces, no name is read and the record is written as "=record".
  EXPECT_EQ(pair.StructTypeName, "");
  EXPECT_EQ(pair.GenerateODCodeLines()[1], "=record");
  EXPECT_EQ(pair.GenerateODCodeLines()[2], "end;");
}

// A one-line "typedef struct Tag Name;" declares Name as the tag, or as a
// pointer for "*Name"; a type named as its own tag is only echoed, since a
// Pascal type cannot stand for itself (nor for a name differing in case).
TEST_F(StructTest, OneLineTypedefOfATag) {
  struct Case {
    std::string line;
    Lines generated;
  };
  const Case cases[] = {
      {"typedef struct _Node Node;", {"//typedef struct _Node Node;", "Node=_Node;"}},
      {"typedef struct _Node *NodeRef;", {"//typedef struct _Node *NodeRef;", "NodeRef=Pointer;"}},
      {"typedef struct _Node* NodeRef; // ref", {"//typedef struct _Node* NodeRef; // ref", "NodeRef=Pointer;"}},
      {"typedef struct\t_Node ** NodeList;", {"//typedef struct\t_Node ** NodeList;", "NodeList=Pointer;"}},
      {"typedef struct Node Node;", {"//typedef struct Node Node;"}},
      {"typedef struct node Node;", {"//typedef struct node Node;"}},
  };
  for (const auto& c : cases) {
    TOCStructStruct s;
    s.ParseOCCodeLine(c.line);
    EXPECT_TRUE(s.StructHasEnd) << c.line;
    EXPECT_EQ(s.GenerateODCodeLines().Lines(), c.generated) << c.line;
  }
  // Forms that are no plain alias are read as before.
  for (const std::string line : {"typedef struct Node Node, *NodeRef;", "struct Node;", "typedef struct Node;"}) {
    TOCStructStruct s;
    s.ParseOCCodeLine(line);
    // For these forms the whole line less its semicolon becomes the record name.
    EXPECT_EQ(s.StructTypeName, line.substr(0, line.size() - 1)) << line;
    EXPECT_EQ(s.GenerateODCodeLines()[1], s.StructTypeName + "=record") << line;
  }
}

// The record is named after the "}" of a typedef, else after "struct"; after
// the "}" of a plain struct stands a variable.
TEST_F(StructTest, RecordName) {
  struct Case {
    Lines lines;
    std::string name;
  };
  // A plain struct is named after struct even when a variable follows the }, and a typedef after
  // the } unless only ; follows. An anonymous struct takes its variable's name, and a comment
  // behind the name is ignored.
  const Case cases[] = {
      {{"struct Span {", "    int a;", "};"}, "Span"},
      {{"struct Span", "{", "    int a;", "};"}, "Span"},
      {{"struct Span {", "    int a;", "} span;"}, "Span"},
      {{"typedef struct _Span {", "    int a;", "} Span;"}, "Span"},
      {{"typedef struct\t_Span{", "    int a;", "};"}, "_Span"},
      {{"struct {", "    int a;", "} pair;"}, "pair"},
      {{"typedef struct {", "    int a;", "}"}, ""},
      {{"typedef struct {", "    int a;", "} Two; // pair"}, "Two"},
  };
  for (const auto& c : cases) {
    TOCStructStruct s;
    FeedAsHeader(s, c.lines);
    EXPECT_EQ(s.StructTypeName, c.name) << c.lines[0];
  }
  TOCStructStruct span;
  FeedAsHeader(span, {"struct Span {", "    double width;", "};"});
  const Lines out = span.GenerateODCodeLines().Lines();
  // Index 4 follows three echoed lines and the repeated echo of the first, and double keeps its
  // name.
  EXPECT_EQ(Lines(out.begin() + 4, out.begin() + 10),
            (Lines{"Span=record", "\twidth:double;", "end;", "PSpan=^Span;", "SpanArray=array of Span;",
                   "PSpanArray=^SpanArray;"}));
}

TEST_F(StructTest, MembersAndLinesThatAreNoMembers) {
  TOCStructStruct s;
  FeedAsHeader(s, {"typedef struct {", "{", "", "    // comment", "#if X", "    int first;",
                   "    NSString *label; // shown", "} Item;"});
  // StructValueList holds the six lines between the head and the }, of which only two are fields.
  EXPECT_EQ(s.StructValueList.Count(), 6);
  ASSERT_EQ(s.Fields.size(), 2u);
  EXPECT_EQ(s.Fields[1].Name, "label");
  // The star stays in DataType but is dropped from the record field.
  EXPECT_EQ(s.Fields[1].DataType, "NSString*");
  EXPECT_EQ(s.Fields[1].Note, "// shown");
  const Lines out = s.GenerateODCodeLines().Lines();
  // Index 9 follows eight echoed lines and the repeated first echo.
  const Lines record(out.begin() + 9, out.begin() + 13);
  EXPECT_EQ(record, (Lines{"Item=record", "\tfirst:Integer;", "\tlabel:NSString;// shown", "end;"}));
}

TEST_F(StructTest, NoMemberLinesGenerateNothing) {
  TOCStructStruct s;
  FeedAsHeader(s, {"typedef struct {", "} Nothing;"});
  // No fields means no output, not even the echo.
  EXPECT_TRUE(s.GenerateODCodeLines().Empty());
}

TEST_F(StructTest, ReparsingDropsEarlierMembers) {
  TOCStructStruct s;
  FeedAsHeader(s, {"typedef struct {", "    int a;", "} A;"});
  FeedAsHeader(s, {"typedef struct {", "    int b;", "    int c;", "} B;"});
  // Parsing again replaces the name and the fields rather than adding to them.
  EXPECT_EQ(s.StructTypeName, "B");
  EXPECT_EQ(s.Fields.size(), 2u);
}

}  // namespace
}  // namespace korvane
