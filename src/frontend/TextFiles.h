// Reading headers and writing the generated files, for both front ends.
#pragma once

#include <filesystem>
#include <string_view>

#include "lineservices/LineList.h"
#include "lineservices/PackedLines.h"
#include "lineservices/Utf8Text.h"  // IsValidUtf8

namespace korvane {

// Reads a header as input lines, refusing text that is not UTF-8, which a
// text editor could only show altered. Raises EFileError naming the file.
LineList ReadUtf8HeaderFile(const std::filesystem::path& path);

// Whether a written file starts with the UTF-8 byte-order mark. Delphi reads
// a source file without one as ANSI text, so non-ASCII comments need it there.
enum class ByteOrderMark { Omitted, Written };

// The three bytes of the UTF-8 byte-order mark.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// Writes the lines, each ended by CR LF, through a temporary file renamed over
// the target. Raises EFileError naming the file.
void WriteTextFile(const std::filesystem::path& path, const LineList& lines,
                   ByteOrderMark mark = ByteOrderMark::Omitted);
void WriteTextFile(const std::filesystem::path& path, const PackedLines& lines,
                   ByteOrderMark mark = ByteOrderMark::Omitted);

}  // namespace korvane
