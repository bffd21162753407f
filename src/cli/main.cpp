#include "cli/CliApp.h"

int main(int argc, char** argv) { return korvane::cli::Run(argc, argv); }
