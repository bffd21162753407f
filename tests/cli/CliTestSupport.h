// Runs korvane-cli in-process with captured streams.
#pragma once

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cli/CliApp.h"

namespace korvane::cli::testing {

struct CliResult {
  int status;
  std::string out;
  std::string err;
};

// Runs korvane-cli with AOut as its standard output; the result's `out` stays empty.
inline CliResult RunCliWithOutput(std::vector<std::string> AArgs, std::ostream& AOut,
                                  const std::string& AStdin = "") {
  AArgs.insert(AArgs.begin(), "korvane-cli");
  std::vector<char*> argv;
  for (std::string& arg : AArgs) argv.push_back(arg.data());
  argv.push_back(nullptr);
  std::istringstream in(AStdin);
  std::ostringstream err;
  const int status = Run(static_cast<int>(AArgs.size()), argv.data(), in, AOut, err);
  return {status, "", err.str()};
}

inline CliResult RunCli(std::vector<std::string> AArgs, const std::string& AStdin = "") {
  std::ostringstream out;
  CliResult result = RunCliWithOutput(std::move(AArgs), out, AStdin);
  result.out = out.str();
  return result;
}

}  // namespace korvane::cli::testing
