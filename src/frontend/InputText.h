// Reading header text as a conversion's input lines.
#pragma once

#include <filesystem>
#include <istream>
#include <string>

#include "lineservices/LineList.h"

namespace korvane {

// Splits UTF-8 text (a byte-order mark skipped) into input lines, as a text
// memo splits text.
LineList InputLinesFromText(std::string_view text);

// Reads a header file into input lines; raises EFileError naming the file
// and the reason.
LineList ReadInputFile(const std::filesystem::path& path);

// Reads a whole stream into input lines.
LineList ReadInputStream(std::istream& in);

}  // namespace korvane
