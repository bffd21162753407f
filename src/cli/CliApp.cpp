#include "cli/CliApp.h"

#include <CLI/CLI.hpp>

namespace korvane::cli {

int Run(int argc, char** argv) {
  CLI::App app{"Converts Objective-C and C headers to Object Pascal import units.", "korvane-cli"};
  CLI11_PARSE(app, argc, argv);
  return 0;
}

}  // namespace korvane::cli
