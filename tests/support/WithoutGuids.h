// Generated units carry fresh GUIDs on every run; comparing two units needs
// them masked.
#pragma once

#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

namespace korvane {

// Every "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" (hexadecimal digits) as "{GUID}".
inline std::string WithoutGuids(std::string_view AText) {
  constexpr std::size_t kGuidLength = 38;
  const auto isGuidAt = [&](std::size_t AStart) {
    if (AText[AStart] != '{' || AStart + kGuidLength > AText.size() || AText[AStart + kGuidLength - 1] != '}') {
      return false;
    }
    for (std::size_t k = 1; k < kGuidLength - 1; ++k) {
      const char c = AText[AStart + k];
      const bool dash = k == 9 || k == 14 || k == 19 || k == 24;
      if (dash ? c != '-' : !std::isxdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
  };
  std::string result;
  result.reserve(AText.size());
  std::size_t i = 0;
  while (i < AText.size()) {
    if (isGuidAt(i)) {
      result += "{GUID}";
      i += kGuidLength;
    } else {
      result += AText[i++];
    }
  }
  return result;
}

}  // namespace korvane
