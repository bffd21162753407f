/*
 * Keeps lines as one string plus 32-bit offsets, each line's start and then the text's end, so
 * line i spans starts[i] to starts[i+1] and its break is trimmed on reading. The text constructor
 * and Of set both and read past the end as empty lines; a first Add on an empty store moves the
 * line in without offsets and with Raise reads.
 */
#include "lineservices/TextLines.h"

#include <algorithm>
#include <limits>

#include "lineservices/LineBreaks.h"

namespace korvane {

namespace {

constexpr std::size_t kMaxText = std::numeric_limits<std::uint32_t>::max();

}  // namespace

TextLines::TextLines(std::string AText) {
  if (AText.size() > kMaxText) throw EInputTooLarge();
  const std::string_view text = WithoutByteOrderMark(AText);
  // Bytes of the skipped mark: starts index AText, which keeps the mark, so each start is shifted
  // by it.
  const std::size_t offset = AText.size() - text.size();
  std::vector<std::uint32_t> starts;
  // Room for every line at once: grown step by step, a long text's starts
  // would hold up to twice the room they need.
  starts.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 2);
  ForEachLineRange(text, [&](std::size_t AStart, std::size_t) { starts.push_back(static_cast<std::uint32_t>(offset + AStart)); });
  // The end sentinel makes Count equal starts.size() - 1.
  starts.push_back(static_cast<std::uint32_t>(AText.size()));
  body_ = std::make_unique<Body>(Body{PastEnd::EmptyLine, std::move(AText), std::move(starts)});
}

TextLines TextLines::Of(const LineList& ALines) {
  TextLines lines;
  std::size_t size = 0;
  for (const std::string& line : ALines) size += line.size() + 1;
  if (size > kMaxText) throw EInputTooLarge();
  std::string text;
  text.reserve(size);
  std::vector<std::uint32_t> starts;
  starts.reserve(static_cast<std::size_t>(ALines.Count()) + 1);
  for (const std::string& line : ALines) {
    starts.push_back(static_cast<std::uint32_t>(text.size()));
    text += line;
    text += '\n';
  }
  // Lines {"ab", "c"} give text "ab\nc\n" and starts {0, 3, 5}; an empty list gives starts {0}: no
  // lines, yet empty-line reads.
  starts.push_back(static_cast<std::uint32_t>(text.size()));
  lines.body_ = std::make_unique<Body>(Body{PastEnd::EmptyLine, std::move(text), std::move(starts)});
  return lines;
}

TextLines::TextLines(const TextLines& AOther) {
  if (AOther.body_) body_ = std::make_unique<Body>(*AOther.body_);
}

TextLines& TextLines::operator=(const TextLines& AOther) {
  if (this != &AOther) body_ = AOther.body_ ? std::make_unique<Body>(*AOther.body_) : nullptr;
  return *this;
}

TextLines::~TextLines() = default;

void TextLines::Add(std::string_view ALine) {
  if (!body_) {
    Add(std::string(ALine));
    return;
  }
  std::string& text = body_->text;
  if (text.size() + ALine.size() + 2 > kMaxText) throw EInputTooLarge();
  // A single moved-in line becomes offsets {0, size}, one line spanning the whole text.
  if (body_->starts.empty()) body_->starts = {0, static_cast<std::uint32_t>(text.size())};
  // The last line may end without a line break (a text read from a file, a
  // line moved in).
  const int count = Count();
  // Add("x") then Add("y"): starts become {0, 1}, "x" gains a break (text "x\n", starts {0, 2}),
  // then text "x\ny\n" with starts {0, 2, 4}.
  if (count > 0 && text.size() > body_->starts[static_cast<std::size_t>(count) - 1] && text.back() != '\n' &&
      text.back() != '\r') {
    text.push_back('\n');
    body_->starts.back() = static_cast<std::uint32_t>(text.size());
  }
  text.append(ALine).push_back('\n');
  body_->starts.push_back(static_cast<std::uint32_t>(text.size()));
}

void TextLines::Add(std::string&& ALine) {
  if (body_) {
    Add(std::string_view(ALine));
    return;
  }
  if (ALine.size() > kMaxText) throw EInputTooLarge();
  body_ = std::make_unique<Body>(Body{PastEnd::Raise, std::move(ALine), {}});
}

std::string TextLines::TakeLast() {
  if (Count() == 0) return {};
  // Copied before the text shrinks, as the view points into it.
  std::string last((*this)[Count() - 1]);
  if (body_->starts.empty()) {
    body_.reset();
  } else {
    body_->starts.pop_back();
    // The removed line's start becomes the end; the line before keeps its break, trimmed on
    // reading. Offsets shrink to {0} at least, keeping empty-line reads.
    body_->text.resize(body_->starts.back());
  }
  return last;
}

std::string_view TextLines::PastTheEnd(int AIndex) const {
  if (Behaviour() == PastEnd::Raise) throw EListError(AIndex);
  return {};
}

LineList TextLines::ToLineList() const {
  LineList lines(Behaviour());
  lines.Reserve(static_cast<std::size_t>(Count()));
  for (int i = 0; i < Count(); ++i) lines.Add(std::string((*this)[i]));
  return lines;
}

std::vector<std::string> TextLines::Lines() const {
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(Count()));
  for (const std::string_view line : *this) lines.emplace_back(line);
  return lines;
}

}  // namespace korvane
