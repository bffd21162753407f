#include "frontend/InputText.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

namespace korvane {

LineList InputLinesFromText(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  return LineList::InputLines(SplitIntoLines(text));
}

LineList ReadInputFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw EFileError("Cannot open file \"" + path.string() + "\". " + std::strerror(errno));
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) throw EFileError("Cannot read file \"" + path.string() + "\". " + std::strerror(errno));
  return InputLinesFromText(buffer.view());
}

LineList ReadInputStream(std::istream& in) {
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return InputLinesFromText(text);
}

}  // namespace korvane
