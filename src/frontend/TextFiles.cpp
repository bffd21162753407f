#include "frontend/TextFiles.h"

#include "frontend/InputText.h"
#include "lineservices/Platform.h"
#include "lineservices/Utf8Paths.h"

namespace korvane {

bool IsValidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    unsigned int codePoint = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      codePoint = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      codePoint = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      codePoint = lead & 0x07u;
    } else {
      return false;
    }
    if (i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0u) != 0x80u) return false;
      codePoint = (codePoint << 6) | (next & 0x3Fu);
    }
    const bool overlong = (length == 3 && codePoint < 0x800) || (length == 4 && codePoint < 0x10000);
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (overlong || surrogate || codePoint > 0x10FFFF) return false;
    i += length;
  }
  return true;
}

LineList ReadUtf8HeaderFile(const std::filesystem::path& path) {
  LineList lines = ReadInputFile(path);
  // Line breaks are ASCII, so checking line by line checks the whole text.
  for (const std::string& line : lines) {
    if (!IsValidUtf8(line)) {
      throw EFileError("File \"" + Utf8FromPath(path) + "\" is not UTF-8 text. Save it as UTF-8 and load it again.");
    }
  }
  return lines;
}

void WriteTextFile(const std::filesystem::path& path, const LineList& lines, ByteOrderMark mark) {
  if (mark == ByteOrderMark::Omitted) {
    platform::ReplaceFileContents(path, lines.Text());
    return;
  }
  platform::ReplaceFileContents(path, [&lines](std::ostream& out) { out << kUtf8ByteOrderMark << lines.Text(); });
}

void WriteTextFile(const std::filesystem::path& path, const PackedLines& lines, ByteOrderMark mark) {
  platform::ReplaceFileContents(path, [&lines, mark](std::ostream& out) {
    if (mark == ByteOrderMark::Written) out << kUtf8ByteOrderMark;
    lines.ForEachPieceOfText(
        [&out](std::string_view piece) { out.write(piece.data(), static_cast<std::streamsize>(piece.size())); });
  });
}

}  // namespace korvane
