// The units of the examples and of the fixture headers, written in the style
// of current iOS SDK headers, compile with Free Pascal.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "HeaderUnits.h"
#include "pascal/SharedChecker.h"

namespace korvane::pascalcheck {
namespace {

namespace fs = std::filesystem;

// Headers (relative to the fixtures or examples folder) whose units do not
// compile yet. Remove a header here once its unit compiles.
const std::vector<std::string> kKnownFailures = {
};

std::vector<std::pair<fs::path, std::string>> Headers() {
  std::vector<std::pair<fs::path, std::string>> headers;
  for (const char* root : {KORVANE_EXAMPLES, KORVANE_PASCAL_FIXTURES}) {
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      if (entry.path().extension() == ".h") {
        headers.emplace_back(entry.path(), fs::relative(entry.path(), root).generic_string());
      }
    }
  }
  std::sort(headers.begin(), headers.end());
  return headers;
}

TEST(GeneratedUnitsCompile, ExamplesAndFixtures) {
  const auto headers = Headers();
  ASSERT_FALSE(headers.empty());
  std::vector<GeneratedUnit> units;
  for (const auto& header : headers) units.push_back(UnitOfHeader(header.first));
  const std::vector<CompileResult> results = CheckUnits(SharedChecker(), units);
  for (std::size_t i = 0; i < headers.size(); ++i) {
    const std::string& name = headers[i].second;
    const bool known = std::find(kKnownFailures.begin(), kKnownFailures.end(), name) != kKnownFailures.end();
    if (known) {
      std::cout << "known failure " << name << ":\n";
      for (const std::string& error : results[i].Errors) std::cout << "    " << error << "\n";
    }
    EXPECT_EQ(results[i].Compiles, !known)
        << name << (known ? " compiles now: take it off the known failures"
                          : " does not compile: " + testing::PrintToString(results[i].Errors));
  }
}

}  // namespace
}  // namespace korvane::pascalcheck
