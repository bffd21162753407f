/*
 * Checks how TOCVariableStruct reads one Objective-C member declaration line into a data type, a
 * name and a note, and how GenerateODCodeLines turns that into an echoed comment line followed by
 * a Pascal field line. Every test resets the shared ConversionState first, so no case sees state
 * left by another. A second call to GenerateODCodeLines must give the same lines, and ODCodeLine
 * must then hold their comma text.
 */
#include <gtest/gtest.h>

#include "elements/TOCVariableStruct.h"
#include "lineservices/ConversionState.h"

namespace korvane {
namespace {

class VariableTest : public ::testing::Test {
 protected:
  void SetUp() override { ConversionState().Reset(); }
};

TEST_F(VariableTest, ReadsTypeAndNameAndWritesFieldLine) {
  // Each case gives the input line, the type and name expected from the parse, and the field
  // declaration expected as the second generated line.
  struct Case {
    std::string line;
    std::string type;
    std::string name;
    std::string field;
  };
  const Case cases[] = {
      {"    NSString* _name;", "NSString*", "_name", "_name:NSString;"},
      {"int _count; // total", "int", "_count", "_count:Integer;// total"},
      {"NSArray *items;", "NSArray*", "items", "items:NSArray;"},
      {"int *a, *b;", "int*", "a, b", "a, b:Integer;"},
      {"IBOutlet NSString *caption;", "NSString*", "caption", "caption:NSString;"},
      // C types of several words are read whole.
      {"unsigned int flags;", "unsigned int", "flags", "flags:Cardinal;"},
      {"unsigned  long\tlong size;", "unsigned  long\tlong", "size", "size:UInt64;"},
      {"const unsigned char *bytes;", "const unsigned char*", "bytes", "bytes:Pointer;"},
      {"struct Node *next;", "struct Node*", "next", "next:Pointer;"},
      {"enum Mode mode;", "enum Mode", "mode", "mode:Mode;"},
      {"long double ratio;", "long double", "ratio", "ratio:Double;"},
      {"short int port;", "short int", "port", "port:SmallInt;"},
      {"unsigned count;", "unsigned", "count", "count:Cardinal;"},
      {"long offset;", "long", "offset", "offset:NativeInt;"},
      {"unsigned interval;", "unsigned", "interval", "interval:Cardinal;"},  // "int" only as a word
      {"NSArray<NSString *> *names;", "NSArray{NSString*}*", "names", "names:NSArray{NSString*};"},
      {"\tNSString *\xE5\x90\x8D\xE5\xAD\x97; // \xE4\xB8\xAD\xE6\x96\x87", "NSString*",
       "\xE5\x90\x8D\xE5\xAD\x97", "\xE5\x90\x8D\xE5\xAD\x97:NSString;// \xE4\xB8\xAD\xE6\x96\x87"},
  };
  // A fresh element is used per case, and the input line goes into every failure message so the
  // failing case can be found.
  for (const auto& c : cases) {
    TOCVariableStruct v;
    v.ParseOCCodeLine(c.line);
    EXPECT_EQ(v.VariableDataType, c.type) << c.line;
    EXPECT_EQ(v.VariableName, c.name) << c.line;
    const LineList& lines = v.GenerateODCodeLines();
    // Exactly two lines come out: the first echoes the input as a comment, and the second is the
    // field.
    ASSERT_EQ(lines.Count(), 2) << c.line;
    EXPECT_EQ(lines[1], c.field) << c.line;
  }
}

TEST_F(VariableTest, EchoesLineAfterLeadingBlanks) {
  TOCVariableStruct v;
  v.ParseOCCodeLine("    NSString* _name;");
  // The leading blanks stay before the // of the echo, while the field line starts at column zero.
  EXPECT_EQ(v.GenerateODCodeLines().Lines(),
            (std::vector<std::string>{"    //NSString* _name;", "_name:NSString;"}));
}

TEST_F(VariableTest, LinesWithoutNameGenerateNothing) {
  // Braces, blank lines, preprocessor lines, bare comments and block-typed members give no
  // variable name, and with no name nothing is generated. The block member still gets a type, as a
  // later test shows.
  for (const std::string line : {"{", "}", "", "#if X", "// only a comment", "void (^handler)(int code);"}) {
    TOCVariableStruct v;
    v.ParseOCCodeLine(line);
    EXPECT_EQ(v.VariableName, "") << line;
    EXPECT_TRUE(v.GenerateODCodeLines().Empty()) << line;
  }
}

TEST_F(VariableTest, CommentOnlyLineKeepsItsNote) {
  TOCVariableStruct v;
  // The note is kept without its leading blanks, and no type is read from a comment-only line.
  v.ParseOCCodeLine("  // note");
  EXPECT_EQ(v.Note, "// note");
  EXPECT_EQ(v.VariableDataType, "");
}

TEST_F(VariableTest, BlockMemberDeclaresItsBlockTypeOnItself) {
  TOCVariableStruct v;
  v.ParseOCCodeLine("void (^handler)(int code);");
  // The block type is named T, then the member name, then Event. Its procedure declaration, with
  // int converted to Integer, lands in PreDatatypeDeclareStringList.
  EXPECT_EQ(v.VariableDataType, "ThandlerEvent");
  EXPECT_EQ(v.PreDatatypeDeclareStringList.Lines(),
            (std::vector<std::string>{"ThandlerEvent=procedure (code:Integer) of object;"}));
}

TEST_F(VariableTest, GeneratesOnce) {
  TOCVariableStruct v;
  v.ParseOCCodeLine("int x;");
  // This is a copy, so the second call cannot change what is compared.
  const LineList first = v.GenerateODCodeLines();
  EXPECT_EQ(v.GenerateODCodeLines().Lines(), first.Lines());
  EXPECT_EQ(v.ODCodeLine, first.CommaText());
}

}  // namespace
}  // namespace korvane
