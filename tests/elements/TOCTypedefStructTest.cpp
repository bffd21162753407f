/*
 * Checks how TOCTypedefStruct turns one typedef line into Pascal. A plain alias gives
 * Name=PascalType, and a pointer or function pointer gives Name=Pointer. A block typedef instead
 * adds a T<Name>Event method type to PreDatatypeDeclareStringList. The listing opens with one item
 * holding the echo, a CRLF and the line's note, then the echo again; lines whose types are not
 * read stop after the echoes.
 */
#include <gtest/gtest.h>

#include "elements/TOCTypedefStruct.h"
#include "lineservices/ConversionState.h"

namespace korvane {
namespace {

using Lines = std::vector<std::string>;

class TypedefTest : public ::testing::Test {
 protected:
  // Reset before each test so no case depends on an earlier one.
  void SetUp() override { ConversionState().Reset(); }
};

TEST_F(TypedefTest, WorkedExamples) {
  struct Case {
    std::string line;
    Lines generated;
    Lines preDeclarations;
  };
  // NS_OPTIONS heads, arrays of function pointers, tab-separated words and a typedef without a
  // type are only echoed, and a line that only mentions typedef inside a comment gives nothing.
  const Case cases[] = {
      {"typedef NSInteger Level;",
       {"//typedef NSInteger Level;\r\n", "//typedef NSInteger Level;", "Level=NSInteger;"},
       {}},
      {"typedef int Count; // items",
       {"//typedef int Count; // items\r\n// items", "//typedef int Count; // items", "Count=Integer;"},
       {}},
      {"typedef Level *LevelRef;",
       {"//typedef Level *LevelRef;\r\n", "//typedef Level *LevelRef;", "LevelRef=Pointer;"},
       {}},
      // The aliased type is a Pascal type: C types of several words whole, a pointer untyped.
      {"typedef unsigned long long Size;",
       {"//typedef unsigned long long Size;\r\n", "//typedef unsigned long long Size;", "Size=UInt64;"},
       {}},
      {"typedef const struct Node *NodeRef;",
       {"//typedef const struct Node *NodeRef;\r\n", "//typedef const struct Node *NodeRef;", "NodeRef=Pointer;"},
       {}},
      {"typedef NSString * _Nullable Name;",
       {"//typedef NSString * _Nullable Name;\r\n", "//typedef NSString * _Nullable Name;", "Name=Pointer;"},
       {}},
      {"typedef void (^Done)(BOOL ok);",
       {"//typedef void (^Done)(BOOL ok);\r\n", "//typedef void (^Done)(BOOL ok);"},
       {"TDoneEvent=procedure (ok:Boolean) of object;"}},
      {"typedef void(^Done)(BOOL ok);",
       {"//typedef void(^Done)(BOOL ok);\r\n", "//typedef void(^Done)(BOOL ok);"},
       {"TDoneEvent=procedure (ok:Boolean) of object;"}},
      {"typedef BOOL (^Check)(int v);",
       {"//typedef BOOL (^Check)(int v);\r\n", "//typedef BOOL (^Check)(int v);"},
       {"TCheckEvent=function (v:Integer):Boolean of object;"}},
      {"typedef id Handle;", {"//typedef id Handle;\r\n", "//typedef id Handle;", "Handle=id;"}, {}},
      {"typedef NS_OPTIONS(NSUInteger, Flags) {",
       {"//typedef NS_OPTIONS(NSUInteger, Flags) {\r\n", "//typedef NS_OPTIONS(NSUInteger, Flags) {"},
       {}},
      // A function pointer is an untyped pointer in Pascal.
      {"typedef void (*Handler)(int code);",
       {"//typedef void (*Handler)(int code);\r\n", "//typedef void (*Handler)(int code);", "Handler=Pointer;"},
       {}},
      // Lines whose types cannot be read are still echoed.
      {"typedef void (*const Table[2])(int);",
       {"//typedef void (*const Table[2])(int);\r\n", "//typedef void (*const Table[2])(int);"},
       {}},
      {"typedef\tuint32_t\tTag;", {"//typedef\tuint32_t\tTag;\r\n", "//typedef\tuint32_t\tTag;"}, {}},
      {"typedef Level;", {"//typedef Level;\r\n", "//typedef Level;"}, {}},
      {"// typedef in a comment only", {}, {}},
      // Not a typedef line: the cut of the keyword drops the character it ends in.
      {"Part\xF0\x9F\x98\x80 int Count;",
       {"//Part\xF0\x9F\x98\x80 int Count;\r\n", "//Part\xF0\x9F\x98\x80 int Count;", "Count=Integer;"},
       {}},
  };
  for (const auto& c : cases) {
    TOCTypedefStruct t;
    t.ParseOCCodeLine(c.line);
    EXPECT_EQ(t.GenerateODCodeLines().Lines(), c.generated) << c.line;
    // Only the block typedefs fill the declaration list.
    EXPECT_EQ(t.PreDatatypeDeclareStringList.Lines(), c.preDeclarations) << c.line;
  }
}

TEST_F(TypedefTest, FirstItemWrittenAsTwoLines) {
  TOCTypedefStruct t;
  t.ParseOCCodeLine("typedef int Count; // items");
  // Text joins the items with CRLF, so the first item's own CRLF makes it read as two lines.
  EXPECT_EQ(t.GenerateODCodeLines().Text(),
            "//typedef int Count; // items\r\n// items\r\n//typedef int Count; // items\r\nCount=Integer;\r\n");
}

TEST_F(TypedefTest, GeneratesOnce) {
  TOCTypedefStruct t;
  t.ParseOCCodeLine("typedef NSInteger Level;");
  const Lines first = t.GenerateODCodeLines().Lines();
  // Generating again returns the same lines.
  EXPECT_EQ(t.GenerateODCodeLines().Lines(), first);
  // SourceDataType keeps the C name of the aliased type, DestDataType the new name.
  EXPECT_EQ(t.SourceDataType, "NSInteger");
  EXPECT_EQ(t.DestDataType, "Level");
}

}  // namespace
}  // namespace korvane
