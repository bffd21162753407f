// Runs korvane-cli in-process with captured streams.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/CliApp.h"

namespace korvane::cli::testing {

struct CliResult {
  int status;
  std::string out;
  std::string err;
};

inline CliResult RunCli(std::vector<std::string> AArgs, const std::string& AStdin = "") {
  AArgs.insert(AArgs.begin(), "korvane-cli");
  std::vector<char*> argv;
  for (std::string& arg : AArgs) argv.push_back(arg.data());
  argv.push_back(nullptr);
  std::istringstream in(AStdin);
  std::ostringstream out;
  std::ostringstream err;
  const int status = Run(static_cast<int>(AArgs.size()), argv.data(), in, out, err);
  return {status, out.str(), err.str()};
}

}  // namespace korvane::cli::testing
