/*
 * Checks LineList, whose lists come in two behaviours: the usual engine lists raise EListError on
 * a bad index, while lists made by InputLines read as empty past their end; it also covers how
 * copies and moves carry that behaviour, the case-insensitive IndexOf as lines change, splitting
 * text into lines, and loading and saving files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "lineservices/LineList.h"

namespace korvane {
namespace {

using Lines = std::vector<std::string>;

// Reading at Count or below zero and Set at Count raise; Insert accepts Count and appends there,
// but not Count plus one.
TEST(LineList, EngineListsRaiseWhenReadPastTheEnd) {
  LineList list{"a", "b"};
  try {
    (void)list[2];
    FAIL() << "no error";
  } catch (const EListError& error) {
    EXPECT_STREQ(error.what(), "List index out of bounds (2)");
    EXPECT_EQ(error.Index(), 2);
  }
  EXPECT_THROW((void)list[-1], EListError);
  EXPECT_THROW(list.Set(2, "x"), EListError);
  EXPECT_THROW(list.Insert(3, "x"), EListError);
  list.Insert(2, "c");
  EXPECT_EQ(list.Lines(), (Lines{"a", "b", "c"}));
}

TEST(LineList, InputLinesYieldEmptyLinesPastTheEnd) {
  const LineList input = LineList::InputLines({"a"});
  EXPECT_EQ(input[0], "a");
  EXPECT_EQ(input[1], "");
  EXPECT_EQ(input[1000], "");
}

// Copy, move and assignment take the source's behaviour along with its lines, whereas Assign
// replaces only the lines and the list keeps reading as an input list.
TEST(LineList, CopiesAndAssignmentsTakeTheBehaviourAssignTakesTheLinesOnly) {
  LineList engine{"x"};
  engine = LineList::InputLines({"a", "b"});
  EXPECT_EQ(engine.Lines(), (Lines{"a", "b"}));
  EXPECT_EQ(engine[2], "");
  engine = LineList{"c"};
  EXPECT_THROW((void)engine[2], EListError);
  LineList moved = LineList::InputLines({"d"});
  moved = std::move(engine);
  EXPECT_THROW((void)moved[2], EListError);

  LineList input = LineList::InputLines();
  input.Assign(LineList{"c"});
  EXPECT_EQ(input[5], "");
  const LineList copy(input);
  EXPECT_EQ(copy[5], "");

  // A list whose lines moved away is empty and reads as it did.
  LineList source = LineList::InputLines({"e"});
  const LineList target(std::move(source));
  EXPECT_EQ(target[1], "");
  EXPECT_TRUE(source.Empty());  // NOLINT(bugprone-use-after-move)
  EXPECT_EQ(source[0], "");
  // An empty engine list hands on its behaviour too.
  input = LineList();
  EXPECT_THROW((void)input[0], EListError);
  LineList cleared{"g"};
  cleared.Clear();
  EXPECT_THROW((void)cleared[0], EListError);
}

// IndexOf gives the first line that matches ignoring case, and each change moves the answer: after
// Set(0, "delta") the first alpha is at 2, and Truncate to more than Count leaves the list as it
// is.
TEST(LineList, IndexOfIgnoresCaseAndFollowsChanges) {
  LineList list{"Alpha", "beta", "ALPHA"};
  EXPECT_EQ(list.IndexOf("alpha"), 0);
  EXPECT_EQ(list.IndexOf("BETA"), 1);
  EXPECT_EQ(list.IndexOf("gamma"), -1);
  list.Add("Gamma");
  EXPECT_EQ(list.IndexOf("gamma"), 3);
  list.Set(0, "delta");
  EXPECT_EQ(list.IndexOf("alpha"), 2);
  list.Insert(0, "alpha");
  EXPECT_EQ(list.IndexOf("alpha"), 0);
  list.Truncate(2);
  EXPECT_EQ(list.Lines(), (Lines{"alpha", "delta"}));
  EXPECT_EQ(list.IndexOf("gamma"), -1);
  list.Truncate(5);
  EXPECT_EQ(list.Count(), 2);
  list.Clear();
  EXPECT_EQ(list.IndexOf("alpha"), -1);
  list.AddStrings(LineList{"x", "y"});
  // Appending the list to itself doubles it, from 2 to 4 lines.
  list.AddStrings(list);
  EXPECT_EQ(list.Lines(), (Lines{"x", "y", "x", "y"}));
  EXPECT_EQ(list.IndexOf("Y"), 1);
  // The index moves with the lines; a list moved from starts afresh.
  LineList moved(std::move(list));
  list.Clear();
  list.Add("z");
  EXPECT_EQ(list.IndexOf("z"), 0);
  EXPECT_EQ(moved.IndexOf("y"), 1);
}

// Only A to Z and a to z pair up: "[" and "{" differ in the same bit as a letter's two cases yet
// are not folded into each other, and non-ASCII bytes must match exactly.
TEST(LineList, IndexOfFoldsOnlyAsciiLettersInLongAndShortLines) {
  LineList list{"NSMutableAttributedStringKey", "\xC3\x84rger", "a[B"};
  EXPECT_EQ(list.IndexOf("nsmutableattributedstringkey"), 0);
  EXPECT_EQ(list.IndexOf("NSMutableAttributedStringKeys"), -1);
  EXPECT_EQ(list.IndexOf("\xC3\x84RGER"), 1);
  EXPECT_EQ(list.IndexOf("\xC3\xA4rger"), -1);  // non-ASCII letters keep their case
  EXPECT_EQ(list.IndexOf("A[b"), 2);
  EXPECT_EQ(list.IndexOf("a{b"), -1);
}

TEST(LineList, IndexOfFindsEveryCaseOfEveryLengthAndPosition) {
  // Keys of each length up to a few words, letters at every byte position,
  // mixed with the characters beside the letters and non-ASCII bytes.
  const std::string lower = "abc@xyz[`{\xC1\xE1mnopqrstuvwxyz0123456789_abcdefghij";
  std::string upper = lower;
  for (char& c : upper) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  for (std::size_t length = 1; length <= lower.size(); ++length) {
    LineList list{"other", upper.substr(0, length)};
    EXPECT_EQ(list.IndexOf(lower.substr(0, length)), 1) << length;
    EXPECT_EQ(list.IndexOf(upper.substr(0, length)), 1) << length;
    std::string changed = lower.substr(0, length);
    // The last byte becomes one that a plain case-bit flip would match (0xE1 for 0xC1) or "~", so
    // the lookup must fail.
    changed.back() = changed.back() == '\xC1' ? '\xE1' : '~';
    EXPECT_EQ(list.IndexOf(changed), -1) << length;
  }
}

TEST(LineList, IndexOfKeepsFirstIndicesWhileTheListGrowsBetweenLookups) {
  // Lookups between additions make the index grow many times; every name is
  // added twice, the second time in capitals, and the empty line once.
  LineList list;
  list.Add("");
  for (int i = 0; i < 2000; ++i) {
    const std::string name = "Type" + std::to_string(i);
    list.Add(name);
    list.Add("TYPE" + std::to_string(i));
    if (i % 7 == 0) {
      // With the empty line at 0, the name of round i sits at 2i+1 and its capital form at 2i+2,
      // so round 7 expects 15.
      ASSERT_EQ(list.IndexOf(name), 2 * i + 1) << i;
    }
  }
  for (int i = 0; i < 2000; ++i) ASSERT_EQ(list.IndexOf("type" + std::to_string(i)), 2 * i + 1) << i;
  EXPECT_EQ(list.IndexOf(""), 0);
  EXPECT_EQ(list.IndexOf("Type2000"), -1);
}

// Moving a list into AddStrings empties it and keeps the index current; moving the target into
// itself doubles it from 3 to 6 lines.
TEST(LineList, AddStringsMovingEmptiesTheOtherList) {
  LineList target;
  LineList first{"a", "B"};
  target.AddStrings(std::move(first));
  EXPECT_EQ(target.IndexOf("b"), 1);
  LineList second{"c"};
  target.AddStrings(std::move(second));
  EXPECT_EQ(target.Lines(), (Lines{"a", "B", "c"}));
  EXPECT_EQ(target.IndexOf("C"), 2);
  EXPECT_TRUE(first.Empty());
  EXPECT_TRUE(second.Empty());
  target.AddStrings(std::move(target));
  EXPECT_EQ(target.Count(), 6);
}

// CR LF, lone LF and lone CR each end a line, and a break at the end adds no empty line; "a\n\r"
// still gives two lines because LF followed by CR is two breaks.
TEST(LineList, SplitsTextLikeAMemo) {
  struct Case {
    std::string text;
    Lines lines;
  };
  const Case cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\n", {"a"}},
      {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
      {"a\n\nb\n", {"a", "", "b"}},
      {"\n", {""}},
      {"a\r\r\nb", {"a", "", "b"}},
      {"a\n\r", {"a", ""}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitIntoLines(c.text), c.lines) << ::testing::PrintToString(c.text);
}

class LineListFileTest : public ::testing::Test {
 protected:
  // Each test gets its own folder, named after the test, in the temporary directory; TearDown
  // removes it again.
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("korvane-linelist-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  static std::string Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::filesystem::path dir_;
};

// The byte order mark is dropped, the old content replaced, and the lookup index rebuilt for the
// loaded lines.
TEST_F(LineListFileTest, LoadSkipsByteOrderMarkAndSplitsEveryLineBreak) {
  const auto path = dir_ / "in.h";
  std::ofstream(path, std::ios::binary) << "\xEF\xBB\xBF// \xE4\xB8\xAD\r\nint a;\rint b;\n\nlast";
  LineList list{"old"};
  list.LoadFromFile(path);
  EXPECT_EQ(list.Lines(), (Lines{"// \xE4\xB8\xAD", "int a;", "int b;", "", "last"}));
  EXPECT_EQ(list.IndexOf("INT A;"), 1);
}

// Every line, the last too, ends in CR LF; a line holding CR LF itself is written unchanged, so it
// reads back as two lines.
TEST_F(LineListFileTest, SaveWritesEveryLineWithCrLfAndNoByteOrderMark) {
  const auto path = dir_ / "out.pas";
  LineList{"unit \xE4\xB8\xAD;", "", "a\r\nb"}.SaveToFile(path);
  EXPECT_EQ(Bytes(path), "unit \xE4\xB8\xAD;\r\n\r\na\r\nb\r\n");

  LineList back;
  back.LoadFromFile(path);
  EXPECT_EQ(back.Lines(), (Lines{"unit \xE4\xB8\xAD;", "", "a", "b"}));
}

// A failed load leaves the list as it was; messages give the operation, the path in quotes and the
// system's reason.
TEST_F(LineListFileTest, FileErrorsNameTheFileAndTheReason) {
  const auto missing = dir_ / "missing.h";
  LineList list{"kept"};
  try {
    list.LoadFromFile(missing);
    FAIL() << "no error";
  } catch (const EFileError& error) {
    EXPECT_EQ(std::string(error.what()),
              "Cannot open file \"" + missing.string() + "\". No such file or directory");
  }
  EXPECT_EQ(list.Lines(), (Lines{"kept"}));

  try {
    list.LoadFromFile(dir_);
    FAIL() << "no error";
  } catch (const EFileError& error) {
    EXPECT_EQ(std::string(error.what()), "Cannot open file \"" + dir_.string() + "\". Is a directory");
  }

  const auto unwritable = dir_ / "no-such-dir" / "out.pas";
  try {
    list.SaveToFile(unwritable);
    FAIL() << "no error";
  } catch (const EFileError& error) {
    EXPECT_EQ(std::string(error.what()),
              "Cannot create file \"" + unwritable.string() + "\". No such file or directory");
  }
}

}  // namespace
}  // namespace korvane
