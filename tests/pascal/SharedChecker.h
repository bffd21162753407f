// One compile checker for a test program, its stand-ins compiled once, its
// folder removed at exit.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "UnitCompileCheck.h"

namespace korvane::pascalcheck {

inline const UnitCompileChecker& SharedChecker() {
  struct Holder {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("korvane-pascal-" + std::to_string(getpid()));
    UnitCompileChecker checker{KORVANE_PASCAL_STUBS, folder};
    ~Holder() {
      std::error_code ignored;
      std::filesystem::remove_all(folder, ignored);
    }
  };
  static const Holder holder;
  return holder.checker;
}

}  // namespace korvane::pascalcheck
