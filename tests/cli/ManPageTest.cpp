// The man page keeps up with the program: every option --help lists, and every
// mode, is described there.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "CliTestSupport.h"
#include "cli/Modes.h"
#include "lineservices/TextPrimitives.h"
#include "support/TempFolder.h"

namespace korvane::cli {
namespace {

// The page's text as a reader sees it: troff's "\-" is a hyphen, and the font
// switches "\fB", "\fR", "\fI" vanish.
std::string ManPageText() {
  std::string page = testsupport::ReadBytes(KORVANE_MAN_PAGE);
  page = std::regex_replace(page, std::regex(R"(\\f[BIRP])"), "");
  return AnsiReplaceStr(page, "\\-", "-");
}

TEST(ManPageTest, DescribesEveryOptionOfTheHelpAndEveryMode) {
  const std::string page = ManPageText();
  ASSERT_FALSE(page.empty()) << "man page not found at " << KORVANE_MAN_PAGE;
  const std::string help = testing::RunCli({"--help"}).out;
  std::set<std::string> options;
  const std::regex option(R"(--[a-z][a-z-]*)");
  for (auto it = std::sregex_iterator(help.begin(), help.end(), option); it != std::sregex_iterator(); ++it) {
    options.insert(it->str());
  }
  EXPECT_GE(options.size(), 10u) << help;
  for (const std::string& name : options) {
    // An entry is a bold line (".B", ".BR", ".BI") naming the option.
    const std::regex entry("\n\\.B[IR]? ([^\n]*[ ,])?" + name + "([ ,\"]|\n)");
    EXPECT_TRUE(std::regex_search(page, entry)) << name << " has no entry in the man page";
  }
  for (const Mode& mode : AllModes()) {
    EXPECT_NE(page.find(std::string(mode.name)), std::string::npos) << "mode " << mode.name;
  }
}

}  // namespace
}  // namespace korvane::cli
