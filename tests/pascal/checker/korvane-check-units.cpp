// korvane-check-units HEADER...: converts each header to its unit as
// korvane-cli --write does and tells whether the unit compiles with Free
// Pascal against the bridge stand-ins, with its first errors.
#include <unistd.h>

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "HeaderUnits.h"

namespace {

// At most this many error lines are printed under each failing unit.
constexpr std::size_t kErrorsShown = 5;

}  // namespace

int main(int argc, char** argv) {
  using namespace korvane::pascalcheck;
  namespace fs = std::filesystem;
  // Exit status 2 marks a usage error, apart from the status 1 of failing units.
  if (argc < 2 || std::string(argv[1]) == "--help") {
    std::cerr << "usage: korvane-check-units HEADER...\n";
    return 2;
  }
  std::vector<fs::path> headers(argv + 1, argv + argc);
  std::vector<GeneratedUnit> units(headers.size());
  std::vector<std::string> conversionErrors(headers.size());
  // A header that fails to convert keeps an empty unit; that unit is still checked, but only its
  // conversion message is printed.
  for (std::size_t i = 0; i < headers.size(); ++i) {
    try {
      units[i] = UnitOfHeader(headers[i]);
    } catch (const std::exception& error) {
      conversionErrors[i] = error.what();
    }
  }

  // The process id in the folder name keeps concurrent runs from sharing a folder.
  const fs::path work = fs::temp_directory_path() / ("korvane-check-units-" + std::to_string(getpid()));
  int failures = 0;
  try {
    const UnitCompileChecker checker(KORVANE_PASCAL_STUBS, work);
    const std::vector<CompileResult> results = CheckUnits(checker, units);
    for (std::size_t i = 0; i < headers.size(); ++i) {
      if (!conversionErrors[i].empty()) {
        std::cout << "NOT CONVERTED " << headers[i].string() << ": " << conversionErrors[i] << "\n";
        ++failures;
        continue;
      }
      std::cout << (results[i].Compiles ? "compiles      " : "FAILS         ") << headers[i].string() << "\n";
      if (!results[i].Compiles) ++failures;
      for (std::size_t e = 0; e < results[i].Errors.size() && e < kErrorsShown; ++e) {
        std::cout << "    " << results[i].Errors[e] << "\n";
      }
    }
  } catch (const std::exception& error) {
    std::cerr << "korvane-check-units: " << error.what() << "\n";
    failures = -1;
  }
  // The work folder is removed after both success and error.
  std::error_code ignored;
  fs::remove_all(work, ignored);
  if (failures < 0) return 1;
  // With 10 headers and 3 failures this prints "7 of 10 units compile", and the exit status is 1.
  std::cout << headers.size() - failures << " of " << headers.size() << " units compile\n";
  return failures == 0 ? 0 : 1;
}
