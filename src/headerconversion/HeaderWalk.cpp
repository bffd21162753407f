#include "headerconversion/HeaderWalk.h"

#include "elements/MemberWalk.h"
#include "headerconversion/ElementFactory.h"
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

void WalkHeaderElements(const LineList& ALines,
                        const std::function<void(std::unique_ptr<TOCElementStruct>)>& AOnElement) {
  LineList block;
  for (int i = 0; i < ALines.Count(); ++i) {
    const std::string& line = ALines[i];
    const TOCCodeLineBeginType kind = CheckOCCodeLineBeginType(line);
    if (kind == cltNoteBegin) {
      AOnElement(GatherBlockComment(ALines, i));
      continue;
    }
    StartedElement started = StartElement(kind, line);
    if (started.blockEnd != BlockEnd::None) {
      // The closing line is part of the block; the walk resumes after it.
      block.Clear();
      block.Add(line);
      do {
        ++i;
        block.Add(ALines[i]);
        if (ClosesBlock(started.blockEnd, ALines[i])) break;
      } while (i < ALines.Count());
      started.element->ParseObjectiveCCodeLines(block);
    }
    AOnElement(std::move(started.element));
  }
}

}  // namespace korvane
