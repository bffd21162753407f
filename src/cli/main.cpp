#include <string>
#include <vector>

#include "cli/CliApp.h"
#include "cli/Utf8Arguments.h"

// Builds a null-terminated argv from the UTF-8 arguments, as C programs expect. The strings stay
// alive in arguments until Run returns.
int main(int argc, char** argv) {
  std::vector<std::string> arguments = korvane::cli::Utf8Arguments(argc, argv);
  std::vector<char*> pointers;
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);
  return korvane::cli::Run(static_cast<int>(arguments.size()), pointers.data());
}
