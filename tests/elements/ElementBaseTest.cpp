/*
 * Checks behaviour shared by the element types: echoing Objective-C lines as comments, the block
 * parse that moves availability macros into note lines, what Clear and ParseOCCodeLine keep, how
 * Owner selects the list that takes pre-declarations, and the output of the note and none
 * elements.
 */
#include <gtest/gtest.h>

#include "elements/ElementBase.h"
#include "elements/TOCNoneStruct.h"
#include "elements/TOCNoteStruct.h"

namespace korvane {
namespace {

using Lines = std::vector<std::string>;

// "//" goes after the leading spaces only, and a tab ends that run, so "\tint x;" becomes "//\tint
// x;" and " \tint x;" becomes " //\tint x;". Empty and all-space lines are echoed without a mark.
TEST(ElementBase, EchoPutsTheCommentMarkAfterLeadingSpaces) {
  struct Case {
    std::string line, echo;
  };
  const Case cases[] = {
      {"  int x;", "  //int x;"},
      {"\tint x;", "//\tint x;"},
      {" \tint x;", " //\tint x;"},
      {"", ""},
      {"   ", "   "},
      {"int x;", "//int x;"},
      {"  \xE4\xB8\xAD\xE6\x96\x87", "  //\xE4\xB8\xAD\xE6\x96\x87"},
  };
  for (const auto& c : cases) {
    TOCCodeLineElementStruct element;
    element.ParseOCCodeLine(c.line);
    LineList out;
    element.CommentObjectiveCCodeLinesToODCodeLines(out);
    EXPECT_EQ(out.Lines(), Lines{c.echo}) << c.line;
  }

  // Parsing twice without Clear keeps both lines, and the echo is appended after what the list
  // already holds.
  TOCCodeLineElementStruct element;
  element.ParseOCCodeLine("  int x;");
  element.ParseOCCodeLine("");
  LineList out{"kept"};
  element.CommentObjectiveCCodeLinesToODCodeLines(out);
  EXPECT_EQ(out.Lines(), (Lines{"kept", "  //int x;", ""}));
}

// The caller's lines lose API_AVAILABLE, API_UNAVAILABLE and NS_SWIFT_NAME, and each goes into
// NoteLines with a "//" prefix. NS_UNAVAILABLE is instead wrapped in braces in place and not
// noted. Notes follow a fixed macro order, not line order, and only the first use of each macro is
// cut. An unclosed macro is left alone, ObjectiveCCodeLines keeps the uncut line, and spaces
// around a cut stay.
TEST(ElementBase, BlockParseCutsAvailabilityMacrosOutOfTheCallersLines) {
  struct Case {
    std::string line, cut, note;
  };
  const Case cases[] = {
      {"- (void)stop API_AVAILABLE(ios(10.0));", "- (void)stop ;", "//API_AVAILABLE(ios(10.0))"},
      {"- (instancetype)init NS_UNAVAILABLE;", "- (instancetype)init {NS_UNAVAILABLE};", ""},
      {"- (void)a API_AVAILABLE(ios(9.0)) API_UNAVAILABLE(macos);", "- (void)a  ;",
       "//API_AVAILABLE(ios(9.0))//API_UNAVAILABLE(macos)"},
      {"- (void)b NS_SWIFT_NAME(b(x:)) API_AVAILABLE(ios(9.0));", "- (void)b  ;",
       "//API_AVAILABLE(ios(9.0))//NS_SWIFT_NAME(b(x:))"},
      {"API_AVAILABLE(ios(8.0)) API_AVAILABLE(ios(9.0)) x", " API_AVAILABLE(ios(9.0)) x",
       "//API_AVAILABLE(ios(8.0))"},  // only the first of each macro
      {"- (void)c API_AVAILABLE(ios(10.0);", "- (void)c API_AVAILABLE(ios(10.0);", ""},  // unclosed
      {"- (void)d NS_UNAVAILABLE NS_UNAVAILABLE;",
       "- (void)d {NS_UNAVAILABLE} {NS_UNAVAILABLE};", ""},
      {"plain", "plain", ""},
  };
  for (const auto& c : cases) {
    TOCElementStruct element;
    LineList block{c.line};
    element.ParseObjectiveCCodeLines(block);
    EXPECT_EQ(block.Lines(), Lines{c.cut}) << c.line;
    EXPECT_EQ(element.NoteLines.Lines(), Lines{c.note}) << c.line;
    EXPECT_EQ(element.ObjectiveCCodeLines.Lines(), Lines{c.line}) << c.line;
  }
}

// Reading past the end of input lines gives "". The echo lines are replaced on each parse, but
// NoteLines keeps growing by one entry per parsed line, with "" where a line had no macro.
TEST(ElementBase, BlockParseWorksOnInputLinesAndKeepsEarlierNoteLines) {
  TOCElementStruct element;
  LineList first = LineList::InputLines({"a API_AVAILABLE(ios(9.0))", "b"});
  element.ParseObjectiveCCodeLines(first);
  EXPECT_EQ(first.Lines(), (Lines{"a ", "b"}));
  EXPECT_EQ(first[2], "");

  LineList second{"c"};
  element.ParseObjectiveCCodeLines(second);
  EXPECT_EQ(element.ObjectiveCCodeLines.Lines(), (Lines{"c"}));
  EXPECT_EQ(element.NoteLines.Lines(), (Lines{"//API_AVAILABLE(ios(9.0))", "", ""}));
}

// ParseOCCodeLine clears OCCodeLine, Note and ODCodeLine, but keeps and appends to
// ObjectiveCCodeLines and keeps ODCodeLines and the pre-declarations.
TEST(ElementBase, ClearOfACodeLineElementKeepsItsLineLists) {
  TOCCodeLineElementStruct element;
  element.ParseOCCodeLine("first");
  element.Note = "note";
  element.ODCodeLine = "generated";
  element.ODCodeLines.Add("out");
  element.PreDatatypeDeclareStringList.Add("TXEvent=procedure () of object;");
  element.ParseOCCodeLine("second");
  EXPECT_EQ(element.OCCodeLine, "second");
  EXPECT_EQ(element.Note, "");
  EXPECT_EQ(element.ODCodeLine, "");
  EXPECT_EQ(element.ObjectiveCCodeLines.Lines(), (Lines{"first", "second"}));
  EXPECT_EQ(element.ODCodeLines.Lines(), (Lines{"out"}));
  EXPECT_EQ(element.PreDatatypeDeclareStringList.Count(), 1);

  // The block parse replaces the echo lines whatever Clear left.
  LineList block{"third"};
  element.ParseObjectiveCCodeLines(block);
  EXPECT_EQ(element.ObjectiveCCodeLines.Lines(), (Lines{"third"}));
  EXPECT_EQ(element.PreDatatypeDeclareStringList.Count(), 1);

  // The root Clear empties three lists but keeps the note lines.
  element.TOCElementStruct::Clear();
  EXPECT_TRUE(element.ObjectiveCCodeLines.Empty());
  EXPECT_TRUE(element.ODCodeLines.Empty());
  EXPECT_TRUE(element.PreDatatypeDeclareStringList.Empty());
  EXPECT_EQ(element.NoteLines.Count(), 1);
}

// PreDeclarationTarget gives the owner's list when Owner is set and the element's own list
// otherwise.
TEST(ElementBase, OwnerIsSetOnlyWhenGiven) {
  TOCNoteStruct owner;
  TOCNoneStruct member(&owner);
  TOCNoneStruct alone;
  EXPECT_EQ(member.Owner, &owner);
  EXPECT_EQ(alone.Owner, nullptr);
  EXPECT_EQ(&PreDeclarationTarget(member), &owner.PreDatatypeDeclareStringList);
  EXPECT_EQ(&PreDeclarationTarget(alone), &alone.PreDatatypeDeclareStringList);
}

// Every line gets "//" in column one, even one that is already a comment. Generating again gives
// the same lines, not doubled marks. An empty element yields one "//" line.
TEST(NoteElement, CommentsEveryLineInColumnOneOnce) {
  TOCNoteStruct line;
  line.ParseOCCodeLine("// text");
  EXPECT_EQ(line.GenerateODCodeLines().Lines(), (Lines{"//// text"}));
  EXPECT_EQ(line.GenerateODCodeLines().Lines(), (Lines{"//// text"}));
  EXPECT_EQ(line.ODCodeLine, "//// text");

  TOCNoteStruct block;
  LineList lines{"{", " * text", " }"};
  block.ParseObjectiveCCodeLines(lines);
  EXPECT_EQ(block.GenerateODCodeLines().Lines(), (Lines{"//{", "// * text", "// }"}));
  EXPECT_EQ(block.ODCodeLine, "//");

  TOCNoteStruct empty;
  EXPECT_EQ(empty.GenerateODCodeLines().Lines(), (Lines{"//"}));
}

// Unlike the echo above, a line of only spaces is commented here, and only a truly empty line
// stays empty. Generating twice gives the same result.
TEST(NoneElement, KeepsTheLineAsACommentOrEmptyLine) {
  struct Case {
    std::string line, out;
  };
  const Case cases[] = {
      {"", ""},
      {"NS_ASSUME_NONNULL_BEGIN", "//NS_ASSUME_NONNULL_BEGIN"},
      {"   ", "//   "},
      {"\xE4\xB8\xAD", "//\xE4\xB8\xAD"},
  };
  for (const auto& c : cases) {
    TOCNoneStruct element;
    element.ParseOCCodeLine(c.line);
    EXPECT_EQ(element.GenerateODCodeLines().Lines(), Lines{c.out}) << c.line;
    EXPECT_EQ(element.GenerateODCodeLines().Lines(), Lines{c.out}) << c.line;
  }
}

}  // namespace
}  // namespace korvane
