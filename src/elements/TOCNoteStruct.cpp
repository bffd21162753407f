/*
 * Echoes each gathered comment line after "//", or the single code line when nothing was gathered.
 */
#include "elements/TOCNoteStruct.h"

namespace korvane {

void TOCNoteStruct::WriteLayout(LineSink& ASink) const {
  if (!ObjectiveCCodeLines.Empty()) {
    for (const auto& line : ObjectiveCCodeLines) ASink.Add("//", line);
  } else {
    ASink.Add("//", OCCodeLine);
  }
}

}  // namespace korvane
