/*
 * Owned-string and whole-text forms of the header's primitives; all case handling is ASCII, byte
 * by byte.
 */
#include "lineservices/TextPrimitives.h"

#include <algorithm>

namespace korvane {

std::string Copy(std::string_view s, int index, int count) {
  return std::string(CopyView(s, index, count));
}

std::string Trim(std::string_view s) { return std::string(TrimView(s)); }

std::string AnsiReplaceStr(std::string_view s, std::string_view from, std::string_view to) {
  // An empty pattern would match at every position and never advance, so the text is returned
  // unchanged.
  if (from.empty()) return std::string(s);
  std::string result;
  result.reserve(s.size());
  std::size_t start = 0;
  for (std::size_t found = s.find(from); found != std::string_view::npos;
       found = s.find(from, start)) {
    result.append(s.substr(start, found - start));
    result.append(to);
    start = found + from.size();
  }
  result.append(s.substr(start));
  return result;
}

std::string LowerCase(std::string_view s) {
  std::string result(s);
  std::transform(result.begin(), result.end(), result.begin(), AsciiLower);
  return result;
}

bool SameText(std::string_view a, std::string_view b) {
  // Bytes are compared, so lengths must match and non-ASCII letters of another case differ.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

std::string UpperFirst(std::string_view s) {
  std::string result(s);
  if (!result.empty() && result[0] >= 'a' && result[0] <= 'z') {
    result[0] = static_cast<char>(result[0] - 'a' + 'A');
  }
  return result;
}

}  // namespace korvane
