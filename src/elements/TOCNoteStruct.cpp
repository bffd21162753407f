#include "elements/TOCNoteStruct.h"

namespace korvane {

LineList& TOCNoteStruct::GenerateODCodeLines() {
  if (!ODCodeLine.empty()) return ODCodeLines;
  ODCodeLines.Clear();
  if (!ObjectiveCCodeLines.Empty()) {
    for (const auto& line : ObjectiveCCodeLines) ODCodeLines.Add("//" + line);
  } else {
    ODCodeLines.Add("//" + OCCodeLine);
  }
  ODCodeLine = "//" + OCCodeLine;
  return ODCodeLines;
}

}  // namespace korvane
