#include "elements/TOCNoteStruct.h"

namespace korvane {

LineList& TOCNoteStruct::GenerateODCodeLines() {
  if (!ODCodeLine.empty()) return ODCodeLines;
  ODCodeLines.Clear();
  LineListSink sink(ODCodeLines);
  WriteLines(sink);
  ODCodeLine = "//" + OCCodeLine;
  return ODCodeLines;
}

void TOCNoteStruct::WriteODCodeLines(LineSink& ASink) {
  if (!ODCodeLine.empty()) {
    TOCElementStruct::WriteODCodeLines(ASink);
    return;
  }
  WriteLines(ASink);
}

void TOCNoteStruct::WriteLines(LineSink& ASink) const {
  if (!ObjectiveCCodeLines.Empty()) {
    for (const auto& line : ObjectiveCCodeLines) ASink.Add("//", line);
  } else {
    ASink.Add("//", OCCodeLine);
  }
}

}  // namespace korvane
