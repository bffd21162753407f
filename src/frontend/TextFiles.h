// Reading headers and writing the generated files, for both front ends.
#pragma once

#include <filesystem>
#include <string_view>

#include "lineservices/LineList.h"
#include "lineservices/PackedLines.h"

namespace korvane {

// Whether `text` is well-formed UTF-8 (no overlong forms, no surrogates).
bool IsValidUtf8(std::string_view text);

// Reads a header as input lines, refusing text that is not UTF-8, which a
// text editor could only show altered. Raises EFileError naming the file.
LineList ReadUtf8HeaderFile(const std::filesystem::path& path);

// Writes the lines, each ended by CR LF, without a byte-order mark, through a
// temporary file renamed over the target. Raises EFileError naming the file.
void WriteTextFile(const std::filesystem::path& path, const LineList& lines);
void WriteTextFile(const std::filesystem::path& path, const PackedLines& lines);

}  // namespace korvane
