// File names as UTF-8 text, the engine's text, on every platform. Where the
// system names files in UTF-16 (Windows), a plain std::string conversion would
// go through the local code page and lose every letter outside it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace korvane {

std::filesystem::path PathFromUtf8(std::string_view AText);
std::string Utf8FromPath(const std::filesystem::path& APath);

// Whether AChar separates folders in a file name given as text: '/' on every
// platform, and '\' where the system takes it for one.
constexpr bool IsPathSeparator(char AChar) {
#if defined(_WIN32)
  return AChar == '/' || AChar == '\\';
#else
  return AChar == '/';
#endif
}

// The offset of the last separator in APath, or npos.
std::size_t LastPathSeparator(std::string_view APath);

}  // namespace korvane
