// korvane-cli --write: converts header files to unit files on disk, as the
// window's "Convert To Unit File" does with its check box ticked.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/InputText.h"
#include "frontend/TextFiles.h"

namespace korvane::cli {

struct WriteOptions {
  std::vector<std::string> headers;
  std::optional<std::string> unitNamePrefix;  // default: the window's "iOSApi."
  std::optional<std::string> unitNameSuffix;  // default: none
  std::optional<std::string> staticLibraryName;  // default: from the first header's path
  std::optional<std::string> outDir;  // default: each unit next to its header
  ByteOrderMark mark = ByteOrderMark::Omitted;
  std::uint64_t inputLimit = kDefaultInputLimit;  // the largest header read, in bytes
};

// A path as the listing prints it: unchanged, unless it holds a control
// character (a line break would make it look like two paths) or starts with
// a double quote; then in double quotes, with \n, \r, \t, \", \\ and \xHH
// escapes.
std::string ListedPath(std::string_view APath);

class StandardOutput;

// Writes the units and the include file, printing each path written on AOut
// as soon as it is written and each failure on AErr; returns the exit status.
int RunWriteMode(const WriteOptions& AOptions, StandardOutput& AOut, std::ostream& AErr);

}  // namespace korvane::cli
