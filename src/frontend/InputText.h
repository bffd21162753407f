// Reading header text as a conversion's input lines.
#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <string>

#include "lineservices/LineList.h"
#include "lineservices/TextLines.h"

namespace korvane {

// Splits UTF-8 text (a byte-order mark skipped) into input lines, as a text
// memo splits text.
TextLines InputLinesFromText(std::string_view text);

// The largest input read unless asked otherwise: far beyond any real header,
// and an endless input such as /dev/zero ends with a clear error.
inline constexpr std::uint64_t kDefaultInputLimit = std::uint64_t{1} << 30;

// Reads a header file into input lines; raises EFileError naming the file
// and the reason, or EInputTooLarge past ALimit bytes (and at 4 GiB, which
// TextLines cannot hold).
TextLines ReadInputFile(const std::filesystem::path& path, std::uint64_t ALimit = kDefaultInputLimit);

// Reads a whole stream into input lines, in large blocks; raises
// EInputTooLarge past ALimit bytes (and at 4 GiB).
TextLines ReadInputStream(std::istream& in, std::uint64_t ALimit = kDefaultInputLimit);

}  // namespace korvane
