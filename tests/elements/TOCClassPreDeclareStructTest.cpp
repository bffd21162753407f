/*
 * Tests that an @class line is echoed behind "//" and then gives one "Name=Pointer;" per name.
 * Names are split on commas or spaces, and a line without ";" declares nothing. Calling
 * GenerateODCodeLines twice gives the same lines.
 */
#include <gtest/gtest.h>

#include "elements/TOCClassPreDeclareStruct.h"

namespace korvane {
namespace {

using Lines = std::vector<std::string>;

TEST(ClassPreDeclare, OnePointerPerName) {
  struct Case {
    std::string line;
    std::string names;
    Lines generated;
  };
  const Case cases[] = {
      {"@class A, B;", "A, B", {"//@class A, B;", "A=Pointer;", "B=Pointer;"}},
      {"@class View;", "View", {"//@class View;", "View=Pointer;"}},
      {"@class View", "", {"//@class View"}},
      {"  @class A B;", "A B", {"  //@class A B;", "A=Pointer;", "B=Pointer;"}},
      {"@class A,;", "A,", {"//@class A,;", "A=Pointer;", "=Pointer;"}},
  };
  for (const auto& c : cases) {
    TOCClassPreDeclareStruct e;
    e.ParseOCCodeLine(c.line);
    EXPECT_EQ(e.OCClassName, c.names) << c.line;
    EXPECT_EQ(e.GenerateODCodeLines().Lines(), c.generated) << c.line;
    EXPECT_EQ(e.GenerateODCodeLines().Lines(), c.generated) << c.line;
  }
}

}  // namespace
}  // namespace korvane
