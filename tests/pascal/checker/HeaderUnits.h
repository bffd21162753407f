// The units korvane-cli --write makes of headers, and their compile check
// over all cores.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "UnitCompileCheck.h"

namespace korvane::pascalcheck {

struct GeneratedUnit {
  std::string Text;
  std::map<std::string, std::string> Includes;  // {$I} files beside the unit
};

// The unit of AHeader as korvane-cli --write makes it: a header inside a
// framework names the framework's include file, which comes along; any other
// names ALibraryText. Raises what the conversion raises.
GeneratedUnit UnitOfHeader(const std::filesystem::path& AHeader, const std::string& ALibraryText = "'libtest.a'");

// Checks the units on as many threads as there are cores; results in order.
std::vector<CompileResult> CheckUnits(const UnitCompileChecker& AChecker, const std::vector<GeneratedUnit>& AUnits);

}  // namespace korvane::pascalcheck
