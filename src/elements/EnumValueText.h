// The value lines of an enumeration written as Pascal.
#pragma once

#include <string>
#include <vector>

#include "lineservices/LineList.h"

namespace korvane {

// The lines of AValues with their C values in Pascal, one output line for each
// input line. A value is read across lines up to its comma. Values Pascal can
// read (integers, earlier values of the same enumeration, + - * shifts and
// bit operators, parentheses, character codes) are rewritten; casts, and
// whole values that Pascal cannot read (macros, names from elsewhere, other
// operators), go into brace comments so that the enumerated type compiles.
// Lines needing none of that get the plain operator rewrite, comments included.
std::vector<std::string> PascalEnumValueLines(const LineList& AValues);

}  // namespace korvane
