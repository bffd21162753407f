// Generated interfaces carry fresh GUIDs: tests check their form and compare
// the rest of the lines byte for byte.
#pragma once

#include <regex>
#include <string>
#include <vector>

#include "lineservices/LineList.h"

namespace korvane::testing {

inline const std::regex& GuidPattern() {
  static const std::regex pattern(
      "\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}");
  return pattern;
}

// The lines with every well-formed GUID replaced by "{GUID}".
inline std::vector<std::string> MaskGuids(const LineList& ALines) {
  std::vector<std::string> masked;
  for (const auto& line : ALines) masked.push_back(std::regex_replace(line, GuidPattern(), "{GUID}"));
  return masked;
}

// The GUIDs in the lines, in order.
inline std::vector<std::string> Guids(const LineList& ALines) {
  std::vector<std::string> guids;
  for (const auto& line : ALines) {
    for (std::sregex_iterator it(line.begin(), line.end(), GuidPattern()), end; it != end; ++it) {
      guids.push_back(it->str());
    }
  }
  return guids;
}

}  // namespace korvane::testing
