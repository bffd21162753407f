#include "headerconversion/TOCHeaderFile.h"

#include "elements/MemberWalk.h"
#include "headerconversion/ElementFactory.h"
#include "lineservices/ConversionState.h"
#include "lineservices/LineClassification.h"
#include "lineservices/TextPrimitives.h"

namespace korvane {

namespace {

bool ClosesBlock(BlockEnd AEnd, const std::string& ALine) {
  switch (AEnd) {
    case BlockEnd::Enum:
      return Contains(RemoveNoteOnly(ALine), ";");
    case BlockEnd::Struct:
      return Contains(RemoveNoteOnly(ALine), "}");
    case BlockEnd::AtEnd:
      return StartsWith(Trim(ALine), "@end");
    case BlockEnd::CFunction:
      return Contains(ALine, ");") || Contains(ALine, "}");
    case BlockEnd::None:
      break;
  }
  return true;
}

}  // namespace

void TOCHeaderFile::Clear() {
  CodeLines.Clear();
  ODCodeLines.Clear();
  OCElementStructList.clear();
}

void TOCHeaderFile::ParseObjectiveCCodeLines(const LineList& AObjectiveCCodeLines) {
  TConversionState& state = ConversionState();
  state.ParsedAllDataTypes.Clear();
  state.ParsedPointerDataTypes.Clear();
  Clear();
  CodeLines.Assign(AObjectiveCCodeLines);

  const LineList& lines = CodeLines;
  LineList block;
  for (int i = 0; i < lines.Count(); ++i) {
    const std::string& line = lines[i];
    const TOCCodeLineBeginType kind = CheckOCCodeLineBeginType(line);
    if (kind == cltNoteBegin) {
      OCElementStructList.push_back(GatherBlockComment(lines, i));
      continue;
    }
    StartedElement started = StartElement(kind, line);
    if (started.blockEnd != BlockEnd::None) {
      // The closing line is part of the block; the walk resumes after it.
      block.Clear();
      block.Add(line);
      do {
        ++i;
        block.Add(lines[i]);
        if (ClosesBlock(started.blockEnd, lines[i])) break;
      } while (i < lines.Count());
      started.element->ParseObjectiveCCodeLines(block);
    }
    OCElementStructList.push_back(std::move(started.element));
  }
}

LineList& TOCHeaderFile::GenerateODCodeLines() {
  if (!ODCodeLines.Empty()) return ODCodeLines;
  ODCodeLines.Add("");
  for (const auto& element : OCElementStructList) ODCodeLines.AddStrings(element->GenerateODCodeLines());
  return ODCodeLines;
}

}  // namespace korvane
