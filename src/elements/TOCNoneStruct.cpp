#include "elements/TOCNoneStruct.h"

namespace korvane {

LineList& TOCNoneStruct::GenerateODCodeLines() {
  if (!ODCodeLines.Empty()) return ODCodeLines;
  ODCodeLine = OCCodeLine.empty() ? OCCodeLine : "//" + OCCodeLine;
  ODCodeLines.Add(ODCodeLine);
  return ODCodeLines;
}

}  // namespace korvane
