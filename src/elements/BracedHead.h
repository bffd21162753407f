// The head line of a braced declaration (an enumeration or a struct).
#pragma once

#include <string>
#include <string_view>

namespace korvane {

// Reads the code part ACode of a head line. AHasEnd tells whether the
// declaration closes on this line (a ";"); then the name after "}" and the
// text between the braces (into AValues) are taken. Otherwise any text after
// "{" is taken as the first values. Returns true when the line was read to
// its end this way, false when the caller has more to read from it.
bool ReadBracedHead(const std::string& ACode, bool& AHasEnd, std::string& ATypeName, std::string& AValues);

// The name the code part ACode of a closing line gives, "} Name;": the text
// before ";" (none without one), after "}" when it holds one, trimmed.
std::string ClosingLineName(std::string_view ACode);

}  // namespace korvane
