// korvane-cli: converts headers from files or standard input to standard output.
#pragma once

namespace korvane::cli {

// Runs the program; returns the exit status (0 success, 1 conversion or file
// error, 2 usage error).
int Run(int argc, char** argv);

}  // namespace korvane::cli
