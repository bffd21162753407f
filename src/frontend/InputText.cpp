#include "frontend/InputText.h"

#include <iterator>

namespace korvane {

LineList InputLinesFromText(std::string_view text) {
  return LineList::InputLines(SplitIntoLines(WithoutByteOrderMark(text)));
}

LineList ReadInputFile(const std::filesystem::path& path) {
  LineList lines = LineList::InputLines();
  lines.LoadFromFile(path);
  return lines;
}

LineList ReadInputStream(std::istream& in) {
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return InputLinesFromText(text);
}

}  // namespace korvane
