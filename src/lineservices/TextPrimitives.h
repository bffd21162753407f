// Text primitives of the engine, over UTF-8 std::string.
//
// Positions are 1-based byte positions, 0 meaning "not found". Every position
// the converter works with is found at an ASCII delimiter, so a byte position
// never lands inside a multi-byte sequence there; a cut at a fixed count goes
// through the UTF-8 helpers, so that it takes whole characters.
#pragma once

#include <algorithm>
#include <climits>
#include <string>
#include <string_view>

#include "lineservices/Utf8Text.h"

namespace korvane {

// A count that reaches to the end of the text.
inline constexpr int Rest = INT_MAX;

// Pos, CopyView and TrimView are inline: the parsers call them several times
// per line.

// 1-based position of the first `sub` in `s` at or after `offset`, or 0.
inline int Pos(std::string_view sub, std::string_view s, int offset = 1) {
  if (offset < 1) offset = 1;
  if (sub.empty() || static_cast<std::size_t>(offset) > s.size()) return 0;
  const auto from = static_cast<std::size_t>(offset - 1);
  const auto found = s.find(sub, from);
  return found == std::string_view::npos ? 0 : static_cast<int>(found) + 1;
}

// At most `count` bytes from 1-based `index`, clamped to the end of `s`.
std::string Copy(std::string_view s, int index, int count = Rest);
// The same as a view into `s`.
inline std::string_view CopyView(std::string_view s, int index, int count = Rest) {
  if (index < 1) index = 1;
  if (count <= 0 || static_cast<std::size_t>(index) > s.size()) return {};
  const auto start = static_cast<std::size_t>(index - 1);
  return s.substr(start, std::min(s.size() - start, static_cast<std::size_t>(count)));
}

// Removes leading and trailing characters whose code is at most a space.
std::string Trim(std::string_view s);
// The same as a view into `s`.
inline std::string_view TrimView(std::string_view s) {
  std::size_t first = 0;
  std::size_t last = s.size();
  while (first < last && static_cast<unsigned char>(s[first]) <= ' ') ++first;
  while (last > first && static_cast<unsigned char>(s[last - 1]) <= ' ') --last;
  return s.substr(first, last - first);
}

// The texts joined in one allocation. Like any function call, the arguments
// are evaluated in no fixed order: pass at most one that changes state.
template <typename... Texts>
std::string Concat(const Texts&... ATexts) {
  const std::string_view parts[] = {std::string_view(ATexts)...};
  std::size_t size = 0;
  for (const auto part : parts) size += part.size();
  std::string joined;
  joined.reserve(size);
  for (const auto part : parts) joined.append(part);
  return joined;
}

// Replaces every `from` by `to`, case-sensitively, left to right.
std::string AnsiReplaceStr(std::string_view s, std::string_view from, std::string_view to);

// Lowers the ASCII letters only.
std::string LowerCase(std::string_view s);
constexpr char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// True when `s` begins with `prefix`, compared case-sensitively. Inline, like
// Contains: both run several times per header line, mostly with literals.
// Whether the line ends in a backslash (blanks after it aside): a
// preprocessor line continued on the next line.
inline bool EndsWithLineContinuation(std::string_view ALine) {
  const std::size_t last = ALine.find_last_not_of(" \t\r");
  return last != std::string_view::npos && ALine[last] == '\\';
}

// Letters, digits and "_", not starting with a digit; bytes of non-ASCII
// characters count as letters.
inline bool IsIdentifier(std::string_view AText) {
  if (AText.empty() || (AText[0] >= '0' && AText[0] <= '9')) return false;
  for (const char c : AText) {
    const auto b = static_cast<unsigned char>(c);
    if (!(b >= 0x80 || b == '_' || (b >= '0' && b <= '9') || (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z'))) {
      return false;
    }
  }
  return true;
}

inline bool StartsWith(std::string_view s, std::string_view prefix) { return s.starts_with(prefix); }

inline bool Contains(std::string_view s, std::string_view sub) {
  return s.find(sub) != std::string_view::npos;
}

// Case-insensitive (ASCII) equality of whole texts.
bool SameText(std::string_view a, std::string_view b);

// `s` with its first character upper-cased when it is an ASCII letter.
std::string UpperFirst(std::string_view s);

}  // namespace korvane
