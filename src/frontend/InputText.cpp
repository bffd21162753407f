#include "frontend/InputText.h"

namespace korvane {

LineList InputLinesFromText(std::string_view text) {
  return LineList::InputLines(SplitIntoLines(WithoutByteOrderMark(text)));
}

LineList ReadInputFile(const std::filesystem::path& path, std::uint64_t ALimit) {
  LineList lines = LineList::InputLines();
  lines.LoadFromFile(path, ALimit);
  return lines;
}

LineList ReadInputStream(std::istream& in, std::uint64_t ALimit) {
  return InputLinesFromText(ReadAllBytes(in, ALimit));
}

}  // namespace korvane
