/*
 * Reads a header as lines only when every line is valid UTF-8, and writes generated lines through
 * the platform's file replacement, with or without a leading byte-order mark.
 */
#include "frontend/TextFiles.h"

#include "frontend/InputText.h"
#include "lineservices/Platform.h"
#include "lineservices/Utf8Paths.h"

namespace korvane {

LineList ReadUtf8HeaderFile(const std::filesystem::path& path) {
  LineList lines = LineList::InputLines();
  // The same byte limit as other inputs, so an endless file ends with an error instead of filling
  // memory.
  lines.LoadFromFile(path, kDefaultInputLimit);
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
    // The text goes out piece by piece as the packed lines hold it, never joined into one string
    // here.
    lines.ForEachPieceOfText(
        [&out](std::string_view piece) { out.write(piece.data(), static_cast<std::streamsize>(piece.size())); });
  });
}

}  // namespace korvane
