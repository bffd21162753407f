/*
 * Converts between UTF-8 text and filesystem paths, going through std::u8string on Windows and
 * passing the bytes through unchanged elsewhere, and finds the last folder separator in a file
 * name given as text.
 */
#include "lineservices/Utf8Paths.h"

namespace korvane {

std::filesystem::path PathFromUtf8(std::string_view AText) {
#if defined(_WIN32)
  return std::filesystem::path(std::u8string(AText.begin(), AText.end()));
#else
  return std::filesystem::path(AText);
#endif
}

std::string Utf8FromPath(const std::filesystem::path& APath) {
#if defined(_WIN32)
  const std::u8string text = APath.u8string();
  return std::string(text.begin(), text.end());
#else
  return APath.string();
#endif
}

std::size_t LastPathSeparator(std::string_view APath) {
  // Scans backwards, so "a/b/c" gives 3; a name without separators, or an empty one, gives npos.
  for (std::size_t i = APath.size(); i > 0; --i) {
    if (IsPathSeparator(APath[i - 1])) return i - 1;
  }
  return std::string_view::npos;
}

}  // namespace korvane
