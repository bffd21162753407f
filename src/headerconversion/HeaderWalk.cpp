#include "headerconversion/HeaderWalk.h"

#include "elements/ElementKind.h"
#include "elements/MemberWalk.h"
#include "elements/TOCClassPreDeclareStruct.h"
#include "headerconversion/DeclaredClasses.h"
#include "headerconversion/ElementFactory.h"
#include "lineservices/LineClassification.h"
#include "lineservices/TextPrimitives.h"

namespace korvane {

namespace {

bool ClosesBlock(BlockEnd AEnd, const std::string& ALine) {
  switch (AEnd) {
    case BlockEnd::Enum:
      return Contains(RemoveNoteOnlyView(ALine), ";");
    case BlockEnd::Struct:
      return Contains(RemoveNoteOnlyView(ALine), "}");
    case BlockEnd::AtEnd:
      return StartsWith(TrimView(ALine), "@end");
    case BlockEnd::CFunction:
      return Contains(ALine, ");") || Contains(ALine, "}");
    case BlockEnd::Continued:
      return !EndsWithLineContinuation(ALine);
    case BlockEnd::None:
      break;
  }
  return true;
}

}  // namespace

void WalkHeaderElements(LineList& ALines, WalkedLines AWalked,
                        const std::function<void(std::unique_ptr<TOCElementStruct>)>& AOnElement) {
  const bool release = AWalked == WalkedLines::Released;
  const auto releaseUpTo = [&](int AFirst, int ALast) {
    for (int k = AFirst; release && k <= ALast && k < ALines.Count(); ++k) ALines.Take(k);
  };
  // Released lines go to elements that are only written out.
  BlockLines lines = release ? BlockLines(ALines, ParsedLines::Dropped) : BlockLines(ALines);

  const DeclaredClasses declared = ClassesDeclaredIn(ALines);
  LineList block;
  for (int i = 0; i < ALines.Count(); ++i) {
    const int first = i;
    const TOCCodeLineBeginType kind = CheckOCCodeLineBeginType(ALines[i]);
    if (kind == cltNoteBegin) {
      AOnElement(GatherBlockComment(lines, i));
      releaseUpTo(first, i);
      continue;
    }
    // A line that may open a block is read again as the block's first line.
    StartedElement started = StartElement(kind, MayOpenBlock(kind) ? std::string(ALines[i]) : lines.Keep(i), lines.Kept());
    if (started.blockEnd != BlockEnd::None) {
      // The closing line is part of the block; the walk resumes after it.
      block.Clear();
      block.Add(lines.Keep(i));
      do {
        ++i;
        block.Add(lines.Keep(i));
        if (ClosesBlock(started.blockEnd, block[block.Count() - 1])) break;
      } while (i < ALines.Count());
      started.element->TakeObjectiveCCodeLines(std::move(block), lines.Kept());
    }
    if (auto* forward = As<TOCClassPreDeclareStruct>(*started.element)) MarkDeclaredInHeader(*forward, declared);
    releaseUpTo(first, i);
    AOnElement(std::move(started.element));
  }
}

}  // namespace korvane
