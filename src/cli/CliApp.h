// korvane-cli: converts headers from files or standard input to standard output.
#pragma once

#include <iosfwd>
#include <string_view>

namespace korvane::cli {

// The name the program gives itself in its help and at the start of each
// error line.
inline constexpr std::string_view ProgramName = "korvane-cli";

// Exit statuses of the program.
inline constexpr int ExitSuccess = 0;
inline constexpr int ExitConversionError = 1;
inline constexpr int ExitUsageError = 2;

// Runs the program on the process's standard streams; returns the exit status.
int Run(int argc, char** argv);

// Runs the program with the given streams standing for standard input, output
// and error.
int Run(int argc, char** argv, std::istream& AIn, std::ostream& AOut, std::ostream& AErr);

}  // namespace korvane::cli
