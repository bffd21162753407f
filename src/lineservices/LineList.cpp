/*
 * Holds a list of text lines with a chosen past-end behaviour, and reads, writes and converts it.
 * The lines live in a heap Body together with the PastEnd setting and a case-blind lookup index
 * that the first IndexOf builds. Set, Insert, Assign, Clear, Truncate and LoadFromFile drop that
 * index. Files are read through ReadFileBytes and ReadAllBytes, lose a leading UTF-8 byte order
 * mark and are split at CR LF, LF or CR. Text and SaveToFile end every line with CR LF, and
 * CommaText and SetCommaText convert to and from comma-separated text with quoted items.
 */
#include "lineservices/LineList.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "lineservices/LineBreaks.h"
#include "lineservices/Utf8Paths.h"
namespace korvane {

EListError::EListError(int index)
    : std::out_of_range("List index out of bounds (" + std::to_string(index) + ")"),
      index_(index) {}

// Constant-initialized, so it is valid in any list built before main.
constinit const std::vector<std::string> LineList::kNoLines{};

LineList::LineList(PastEnd pastEnd) {
  // A Raise list is left without a Body here; only the other behaviours need one to record their
  // setting.
  if (pastEnd != PastEnd::Raise) body_ = std::make_unique<Body>(Body{pastEnd, {}, nullptr});
}

LineList::LineList(std::initializer_list<std::string> lines, PastEnd pastEnd)
    : body_(std::make_unique<Body>(Body{pastEnd, lines, nullptr})) {}

// Input lines read as empty past their end instead of throwing, so a parser may look ahead past
// the last line.
LineList LineList::InputLines(std::vector<std::string> lines) {
  LineList list(PastEnd::EmptyLine);
  list.body_->lines = std::move(lines);
  return list;
}

LineList::LineList(const LineList& other) {
  // The index is not copied: the copy builds its own on its first IndexOf.
  if (other.body_) body_ = std::make_unique<Body>(Body{other.body_->pastEnd, other.body_->lines, nullptr});
}

LineList& LineList::operator=(const LineList& other) {
  if (this == &other) return *this;
  if (!other.body_) {
    body_.reset();
    return *this;
  }
  // Makes sure a Body exists before pastEnd is written into it; Assign then copies the lines.
  MutableLines();
  body_->pastEnd = other.body_->pastEnd;
  Assign(other);
  return *this;
}

// The moved-from list keeps the behaviour it had, with no lines; a Raise list is left without a
// Body.
LineList::LineList(LineList&& other) noexcept : body_(std::move(other.body_)) { other.KeepBehaviourOf(*this); }

LineList& LineList::operator=(LineList&& other) noexcept {
  if (this == &other) return *this;
  body_ = std::move(other.body_);
  other.KeepBehaviourOf(*this);
  return *this;
}

void LineList::KeepBehaviourOf(const LineList& AMovedTo) {
  if (AMovedTo.Behaviour() != PastEnd::Raise) body_ = std::make_unique<Body>(Body{AMovedTo.Behaviour(), {}, nullptr});
}

LineList::~LineList() = default;

const std::string& LineList::operator[](int index) const {
  if (index >= 0 && index < Count()) return body_->lines[static_cast<std::size_t>(index)];
  // Every out-of-range read, negative ones included, returns the same static empty string.
  if (Behaviour() == PastEnd::EmptyLine) {
    static const std::string empty;
    return empty;
  }
  throw EListError(index);
}

void LineList::Set(int index, std::string line) {
  // An index in range means the list has lines, so a Body exists.
  if (index < 0 || index >= Count()) throw EListError(index);
  body_->lines[static_cast<std::size_t>(index)] = std::move(line);
  InvalidateIndex();
}

void LineList::Insert(int index, std::string line) {
  // Count itself is allowed and appends the line.
  if (index < 0 || index > Count()) throw EListError(index);
  std::vector<std::string>& lines = MutableLines();
  lines.insert(lines.begin() + index, std::move(line));
  InvalidateIndex();
}

void LineList::AddStrings(const LineList& other) {
  if (other.Empty()) return;
  // Adding a list to itself copies the lines first, since pushing into the vector being read would
  // invalidate the loop's iterators.
  if (&other == this) {
    const std::vector<std::string> copy = Lines();
    for (const auto& line : copy) Add(line);
    return;
  }
  // Grow geometrically: reserving the exact size on every call would copy
  // the whole list each time a long list is built from many short ones.
  std::vector<std::string>& lines = MutableLines();
  const std::size_t needed = lines.size() + other.Lines().size();
  if (needed > lines.capacity()) lines.reserve(std::max(needed, 2 * lines.capacity()));
  for (const auto& line : other.Lines()) lines.push_back(line);
}

void LineList::AddStrings(LineList&& other) {
  if (&other == this) {
    AddStrings(static_cast<const LineList&>(other));
    return;
  }
  if (other.Empty()) return;
  std::vector<std::string>& lines = MutableLines();
  // An empty destination takes the whole vector over instead of moving line by line.
  if (lines.empty()) {
    lines = std::move(other.body_->lines);
  } else {
    const std::size_t needed = lines.size() + other.Lines().size();
    if (needed > lines.capacity()) lines.reserve(std::max(needed, 2 * lines.capacity()));
    std::move(other.body_->lines.begin(), other.body_->lines.end(), std::back_inserter(lines));
  }
  // The source is left empty but keeps its Body and behaviour.
  other.Clear();
}

void LineList::Assign(const LineList& other) {
  if (&other == this) return;
  // Nothing to copy and no Body to clear, so no Body is made.
  if (other.Empty() && !body_) return;
  MutableLines() = other.Lines();
  InvalidateIndex();
}

void LineList::Clear() {
  if (!body_) return;
  body_->lines.clear();
  InvalidateIndex();
}

void LineList::Truncate(int count) {
  // A count at or above Count leaves the list unchanged.
  if (count >= Count()) return;
  body_->lines.resize(static_cast<std::size_t>(std::max(count, 0)));
  InvalidateIndex();
}

int LineList::IndexOf(std::string_view line) const {
  if (Empty()) return -1;
  if (!body_->index) body_->index = std::make_unique<CaseBlindIndex>();
  return body_->index->Find(body_->lines, line);
}

namespace {

bool IsBlank(char c) {
  const auto code = static_cast<unsigned char>(c);
  return code >= 1 && code <= 32;
}

// A comma or any control or space byte ends an unquoted item, so such lines must be quoted.
bool IsItemBreak(char c) { return c == ',' || IsBlank(c); }

bool NeedsQuotes(std::string_view line) {
  return std::ranges::any_of(line, [](char c) { return c == '"' || IsItemBreak(c); });
}

}  // namespace

std::string LineList::CommaText() const {
  const std::vector<std::string>& lines = Lines();
  // A single empty line is written as "", since empty text would read back as no items at all; an
  // empty list gives empty text.
  if (lines.size() == 1 && lines[0].empty()) return "\"\"";
  std::string text;
  std::size_t size = 0;
  // Three extra bytes per line: the comma and the two quotes.
  for (const auto& line : lines) size += line.size() + 3;
  text.reserve(size);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += ',';
    const std::string_view line = lines[i];
    if (!NeedsQuotes(line)) {
      text += line;
      continue;
    }
    // Copied in runs up to each inner quote, which is doubled.
    text += '"';
    std::size_t start = 0;
    // Example: a"b c becomes "a""b c": the run a" is copied, a second quote is added, then b c and
    // the closing quote.
    for (std::size_t quote = line.find('"'); quote != std::string_view::npos; quote = line.find('"', start)) {
      text.append(line, start, quote - start + 1);
      text += '"';
      start = quote + 1;
    }
    text.append(line, start);
    text += '"';
  }
  return text;
}

void LineList::SetCommaText(std::string_view text) {
  Clear();
  ForEachCommaTextItem(text, [this](std::string&& AItem) { Add(std::move(AItem)); });
}

// Example: a, "b""c" d, gives the items a, b"c, d and a last empty one; a,,b gives a, an empty
// item and b.
void ForEachCommaTextItem(std::string_view text, const std::function<void(std::string&&)>& AVisit) {
  // A NUL ends the text, as it ends a C string.
  text = text.substr(0, text.find('\0'));
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n && IsBlank(text[i])) ++i;
  while (i < n) {
    std::string item;
    if (text[i] == '"') {
      // Quoted item: runs to the closing quote (or the end); "" is one quote.
      // Copied in runs up to each quote.
      ++i;
      while (i < n) {
        const std::size_t quote = std::min(text.find('"', i), n);
        item.append(text, i, quote - i);
        i = quote;
        if (i == n) break;
        ++i;
        if (i < n && text[i] == '"') {
          item += '"';
          ++i;
          continue;
        }
        break;
      }
    } else {
      const std::size_t start = i;
      while (i < n && !IsItemBreak(text[i])) ++i;
      item.assign(text, start, i - start);
    }
    AVisit(std::move(item));
    while (i < n && IsBlank(text[i])) ++i;
    if (i < n && text[i] == ',') {
      if (i + 1 == n) AVisit(std::string());  // a trailing comma yields one last, empty item
      ++i;
      while (i < n && IsBlank(text[i])) ++i;
    }
  }
}

std::string LineList::Text() const {
  std::string text;
  std::size_t size = 0;
  // Two bytes per line for the CR LF that follows every line, the last included; an empty list
  // gives empty text.
  for (const auto& line : Lines()) size += line.size() + 2;
  text.reserve(size);
  for (const auto& line : Lines()) {
    text += line;
    text += "\r\n";
  }
  return text;
}

std::vector<std::string> SplitIntoLines(std::string_view text) {
  std::vector<std::string> lines;
  // Room for every line at once: a long text grown step by step would hold
  // up to twice the room it needs.
  lines.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
  ForEachLineRange(text, [&](std::size_t AStart, std::size_t AEnd) { lines.emplace_back(text.substr(AStart, AEnd - AStart)); });
  return lines;
}

namespace {

std::string FileError(const char* AWhat, const std::filesystem::path& APath, int AErrno) {
  return std::string(AWhat) + " \"" + Utf8FromPath(APath) + "\". " + std::strerror(AErrno);
}

}  // namespace

std::string ReadFileBytes(const std::filesystem::path& APath, std::uint64_t ALimit) {
  // Opening a directory succeeds on some systems and then reads as empty.
  std::error_code ignored;
  if (std::filesystem::is_directory(APath, ignored)) {
    throw EFileError(FileError("Cannot open file", APath, EISDIR));
  }
  std::ifstream in(APath, std::ios::binary);
  if (!in) throw EFileError(FileError("Cannot open file", APath, errno));
  const std::uintmax_t size = std::filesystem::file_size(APath, ignored);
  // A size that is unknown or at least the limit is read in blocks instead of all at once.
  std::string bytes = ReadAllBytes(in, ALimit, ignored || size >= ALimit ? kUnknownSize : static_cast<std::size_t>(size));
  // Only a read error counts; reaching the end of the file sets eof and fail, which are expected.
  if (in.bad()) throw EFileError(FileError("Cannot read file", APath, errno));
  return bytes;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  return text;
}

std::string ReadAllBytes(std::istream& AIn, std::uint64_t ALimit, std::size_t AExpectedSize) {
  constexpr std::size_t kBlock = std::size_t{1} << 20;
  std::string bytes;
  // A text of known size is read at once (one byte more shows its end), so a
  // small file costs no large block.
  std::size_t block = AExpectedSize == kUnknownSize ? kBlock : AExpectedSize + 1;
  while (AIn && bytes.size() < ALimit) {
    // Never asks for more than the limit leaves, so the loop stops at ALimit bytes with the stream
    // still good.
    const std::size_t room = static_cast<std::size_t>(std::min<std::uint64_t>(block, ALimit - bytes.size()));
    block = kBlock;
    if (bytes.size() + room > bytes.capacity()) {
      // Grown by doubling, but not past what the limit lets in.
      bytes.reserve(static_cast<std::size_t>(
          std::min<std::uint64_t>(std::max(2 * bytes.capacity(), bytes.size() + room), ALimit)));
    }
    const std::size_t size = bytes.size();
    bytes.resize(size + room);
    AIn.read(bytes.data() + size, static_cast<std::streamsize>(room));
    // A short read leaves the string at the bytes actually read.
    bytes.resize(size + static_cast<std::size_t>(AIn.gcount()));
  }
  // A byte past the limit, looked at without keeping it, tells a text of
  // exactly ALimit bytes from a longer one.
  if (AIn && AIn.peek() != std::istream::traits_type::eof()) throw EInputTooLarge();
  return bytes;
}

void LineList::LoadFromFile(const std::filesystem::path& path, std::uint64_t ALimit) {
  const std::string bytes = ReadFileBytes(path, ALimit);
  // The lines replace the whole contents; the byte order mark is cut first so it does not end up
  // at the start of the first line.
  MutableLines() = SplitIntoLines(WithoutByteOrderMark(bytes));
  InvalidateIndex();
}

void LineList::SaveToFile(const std::filesystem::path& path) const {
  // Truncates the file in place and writes the CR LF text of Text.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw EFileError(FileError("Cannot create file", path, errno));
  const std::string text = Text();
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  // Closing flushes the last buffered bytes, so the check after it also catches a failed final
  // write.
  out.close();
  if (!out) throw EFileError(FileError("Cannot write file", path, errno));
}

}  // namespace korvane
