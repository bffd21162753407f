/*
 * Checks bracket-pair matching, escaping of Delphi reserved words, moving a pointer star onto its
 * type and GUID text generation, with the fixture calling Reset on a ConversionState before every
 * test.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "lineservices/BracketNameHelpers.h"
#include "lineservices/ConversionState.h"

namespace korvane {
namespace {

class BracketNameHelpersTest : public ::testing::Test {
 protected:
  void SetUp() override { ConversionState().Reset(); }
};

// Positions are 1-based and the search begins at start: in "(^done)(BOOL ok);" from 2 the bracket
// at 1 is passed over, the first opening one is at 8, and its partner at 16 is returned; no pair
// gives -1.
TEST_F(BracketNameHelpersTest, FindBracketPairEndMatchesTheFirstOpeningBracket) {
  struct Case {
    std::string text;
    int start;
    int end;
  };
  const Case cases[] = {
      {"(a(b)c)d", 1, 7},
      {"(a(b)c", 1, -1},
      {"abc)", 1, -1},
      {"(^done)(BOOL ok);", 2, 16},
      {"(^done)(BOOL ok);", 1, 7},
      {"", 1, -1},
      {"x(y)", 0, 4},
  };
  for (const auto& c : cases) EXPECT_EQ(FindBracketPairEnd('(', ')', c.text, c.start), c.end) << c.text;
  EXPECT_EQ(FindBracketPairEnd('<', '>', "NSArray<id<P>> *", 1), 14);
  EXPECT_EQ(FindBracketPairEnd('<', '>', "(<)>", 1), 4);  // other brackets do not count
}

// Whole reserved words gain an underscore whatever their case; "ending", "labels", "new", "self"
// and the empty name pass unchanged.
TEST_F(BracketNameHelpersTest, FixDelphiKeywordNamePrefixesReservedWords) {
  struct Case {
    std::string name, fixed;
  };
  const Case cases[] = {
      {"type", "_type"}, {"Type", "_Type"}, {"End", "_End"},     {"ending", "ending"},
      {"", ""},          {"object", "_object"}, {"to", "_to"}, {"label", "_label"},
      {"File", "_File"}, {"in", "_in"}, {"string", "_string"}, {"threadvar", "_threadvar"},
      {"message", "_message"}, {"labels", "labels"}, {"new", "new"}, {"self", "self"},
  };
  for (const auto& c : cases) EXPECT_EQ(FixDelphiKeywordName(c.name), c.fixed) << c.name;
}

// Every star leaves the name, even one inside it, yet the type gains at most one, so "**outError"
// gives "NSError*".
TEST_F(BracketNameHelpersTest, FixPointerNameMovesOneStarOntoTheType) {
  struct Case {
    std::string name, type, fixedName, fixedType;
  };
  const Case cases[] = {
      {"*error", "NSError", "error", "NSError*"},
      {"**outError", "NSError", "outError", "NSError*"},
      {"error", "NSError", "error", "NSError"},
      {"a*b", "int", "ab", "int*"},
      {"", "int", "", "int"},
  };
  for (const auto& c : cases) {
    std::string name = c.name;
    std::string type = c.type;
    FixPointerName(name, type);
    EXPECT_EQ(name, c.fixedName) << c.name;
    EXPECT_EQ(type, c.fixedType) << c.name;
  }
}

// Each of 100 calls must give 38 characters, braces around uppercase hex groups of 8-4-4-4-12, all
// distinct.
TEST_F(BracketNameHelpersTest, CreateGUIDStrGivesDistinctRegistryFormTexts) {
  const std::regex form("\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}");
  std::set<std::string> seen;
  for (int i = 0; i < 100; ++i) {
    const std::string guid{std::string_view(CreateGUIDStr())};
    EXPECT_EQ(guid.size(), 38u);
    EXPECT_TRUE(std::regex_match(guid, form)) << guid;
    seen.insert(guid);
  }
  EXPECT_EQ(seen.size(), 100u);
}

}  // namespace
}  // namespace korvane
