#include "lineservices/TextLines.h"

#include <algorithm>
#include <limits>

#include "lineservices/LineBreaks.h"

namespace korvane {

TextLines::TextLines(std::string AText) : text_(std::move(AText)) {
  if (text_.size() > std::numeric_limits<std::uint32_t>::max()) throw EInputTooLarge();
  const std::string_view text = WithoutByteOrderMark(text_);
  const std::size_t offset = text_.size() - text.size();
  starts_.clear();
  // Room for every line at once: grown step by step, a long text's starts
  // would hold up to twice the room they need.
  starts_.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 2);
  ForEachLineRange(text, [&](std::size_t AStart, std::size_t) { starts_.push_back(static_cast<std::uint32_t>(offset + AStart)); });
  starts_.push_back(static_cast<std::uint32_t>(text_.size()));
}

TextLines TextLines::Of(const LineList& ALines) {
  std::size_t size = 0;
  for (const std::string& line : ALines) size += line.size() + 1;
  if (size > std::numeric_limits<std::uint32_t>::max()) throw EInputTooLarge();
  std::string text;
  text.reserve(size);
  std::vector<std::uint32_t> starts;
  starts.reserve(static_cast<std::size_t>(ALines.Count()) + 1);
  for (const std::string& line : ALines) {
    starts.push_back(static_cast<std::uint32_t>(text.size()));
    text += line;
    text += '\n';
  }
  starts.push_back(static_cast<std::uint32_t>(text.size()));
  return TextLines(std::move(text), std::move(starts));
}

LineList TextLines::ToLineList(std::size_t ARoomForMore) const {
  LineList lines = LineList::InputLines();
  lines.Reserve(static_cast<std::size_t>(Count()) + ARoomForMore);
  for (int i = 0; i < Count(); ++i) lines.Add(std::string((*this)[i]));
  return lines;
}

}  // namespace korvane
