#include "elements/TOCNoneStruct.h"

namespace korvane {

LineList& TOCNoneStruct::GenerateODCodeLines() {
  if (!ODCodeLines.Empty()) return ODCodeLines;
  LineListSink sink(ODCodeLines);
  WriteLines(sink);
  ODCodeLine = ODCodeLines[0];
  return ODCodeLines;
}

void TOCNoneStruct::WriteODCodeLines(LineSink& ASink) {
  if (!ODCodeLines.Empty()) {
    TOCElementStruct::WriteODCodeLines(ASink);
    return;
  }
  WriteLines(ASink);
}

void TOCNoneStruct::WriteLines(LineSink& ASink) const { ASink.Add(OCCodeLine.empty() ? "" : "//", OCCodeLine); }

}  // namespace korvane
