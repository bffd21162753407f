/*
 * Turns text, a file's bytes or a stream's bytes into input lines, each read passing its size
 * limit to the byte reader.
 */
#include "frontend/InputText.h"

namespace korvane {

TextLines InputLinesFromText(std::string_view text) { return TextLines(std::string(text)); }

TextLines ReadInputFile(const std::filesystem::path& path, std::uint64_t ALimit) {
  return TextLines(ReadFileBytes(path, ALimit));
}

TextLines ReadInputStream(std::istream& in, std::uint64_t ALimit) { return TextLines(ReadAllBytes(in, ALimit)); }

}  // namespace korvane
