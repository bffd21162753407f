// The command-line arguments as UTF-8 text, whatever the system passes.
#pragma once

#include <string>
#include <vector>

namespace korvane::cli {

// The arguments, program name first. On Windows `argv` holds them in the
// local code page, which cannot carry every file name: they are read again
// from the UTF-16 command line instead.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

}  // namespace korvane::cli
