// Compiles the unit of every GNUstep header the suite converts and counts how
// many compile, with the most frequent kinds of error.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "HeaderUnits.h"
#include "lineservices/LineList.h"
#include "pascal/SharedChecker.h"

namespace korvane::pascalcheck {
namespace {

namespace fs = std::filesystem;

// The number of GNUstep units that compiled when this was last raised; a
// change to the converter must not lower it. Raise it as units come to compile.
constexpr int kGnustepUnitsCompilingFloor = 427;

constexpr std::size_t kErrorKindsShown = 10;

TEST(GnustepUnitsCompile, NoFewerThanTheFloor) {
#ifndef KORVANE_GNUSTEP_HEADERS
  GTEST_SKIP() << "GNUstep headers not installed, or their compile check is off in this build";
#else
  std::vector<fs::path> headers;
  for (const auto& entry : fs::recursive_directory_iterator(KORVANE_GNUSTEP_HEADERS)) {
    if (entry.is_regular_file() && entry.path().extension() == ".h") headers.push_back(entry.path());
  }
  std::sort(headers.begin(), headers.end());
  std::vector<GeneratedUnit> units;
  for (const fs::path& header : headers) {
    try {
      units.push_back(UnitOfHeader(header, "'libgnustep-base.a'"));
    } catch (const EListError&) {
      // Counted by the real-header test; no unit to compile.
    }
  }
  const std::vector<CompileResult> results = CheckUnits(SharedChecker(), units);

  const auto compiling = std::count_if(results.begin(), results.end(), [](const auto& r) { return r.Compiles; });
  std::map<std::string, int> kinds;
  for (const CompileResult& result : results) {
    for (const std::string& error : result.Errors) ++kinds[ErrorKind(error)];
  }
  std::vector<std::pair<int, std::string>> frequent;
  for (const auto& [kind, count] : kinds) frequent.emplace_back(count, kind);
  std::sort(frequent.begin(), frequent.end(), [](const auto& a, const auto& b) { return a.first > b.first; });

  std::cout << "GNUstep units compiling: " << compiling << " of " << results.size() << "\n";
  for (std::size_t i = 0; i < frequent.size() && i < kErrorKindsShown; ++i) {
    std::cout << "GNUstep error kind " << frequent[i].first << "x: " << frequent[i].second << "\n";
  }
  std::cout.flush();
  EXPECT_GE(compiling, kGnustepUnitsCompilingFloor);
#endif
}

}  // namespace
}  // namespace korvane::pascalcheck
