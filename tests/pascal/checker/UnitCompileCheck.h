// Compiles a generated unit with Free Pascal in Delphi mode against small
// stand-ins of the Delphi bridge units, to tell whether the unit is valid
// Pascal and which errors are its own.
#pragma once

#include <atomic>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace korvane::pascalcheck {

struct CompileResult {
  bool Compiles = false;
  // The compiler's error lines for the unit, "(line,column) Error: message".
  std::vector<std::string> Errors;
};

class UnitCompileChecker {
 public:
  // Compiles the stand-in units found in AStubSources once into a folder
  // under AWorkFolder; each check then compiles in a folder of its own there.
  // Raises std::runtime_error when fpc is missing or a stand-in fails.
  UnitCompileChecker(const std::filesystem::path& AStubSources, std::filesystem::path AWorkFolder);

  // Compiles AUnitText with the files of AIncludes ({$I} files: name and
  // text) beside it. Safe to call from several threads at once.
  CompileResult Check(const std::string& AUnitText,
                      const std::map<std::string, std::string>& AIncludes = {}) const;

 private:
  std::filesystem::path workFolder_;
  std::filesystem::path stubUnits_;
  std::vector<std::string> stubNames_;  // unit names of the stand-ins, in lower case
  mutable std::atomic<int> checks_{0};
};

// The kind of an error: its message with the names in it masked, so that
// errors of one kind count together, e.g. 'Identifier not found "_"'.
std::string ErrorKind(const std::string& AError);

}  // namespace korvane::pascalcheck
