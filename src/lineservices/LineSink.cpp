/*
 * Appends each line, tabs first, to the list, moving the finished string in.
 */
#include "lineservices/LineSink.h"

namespace korvane {

void LineListSink::Put(std::size_t ATabs, std::span<const std::string_view> AParts) {
  // Summed first so one reserve fits: 2 tabs plus parts of 3 and 4 give 9.
  std::size_t size = ATabs;
  for (const std::string_view part : AParts) size += part.size();
  std::string line;
  line.reserve(size);
  line.append(ATabs, '\t');
  for (const std::string_view part : AParts) line.append(part);
  lines_.Add(std::move(line));
}

void LineListSink::Put(std::size_t ATabs, std::string&& ALine) {
  if (ATabs > 0) ALine.insert(0, ATabs, '\t');
  lines_.Add(std::move(ALine));
}

}  // namespace korvane
