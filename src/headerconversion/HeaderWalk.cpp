#include "headerconversion/HeaderWalk.h"

#include <string>
#include <string_view>
#include <utility>

#include "elements/ElementKind.h"
#include "elements/MemberWalk.h"
#include "elements/TOCClassPreDeclareStruct.h"
#include "elements/TOCNoteStruct.h"
#include "headerconversion/DeclaredClasses.h"
#include "headerconversion/ElementFactory.h"
#include "lineservices/ConversionState.h"
#include "lineservices/LineClassification.h"
#include "lineservices/TextPrimitives.h"

namespace korvane {

namespace {

bool ClosesBlock(BlockEnd AEnd, std::string_view ALine) {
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

// Hands an interface or protocol block to its element. False when the
// element's member walk ran past the end of the block (a member left open
// there): the type names the element met are then dropped from the
// conversion state, which gains only names that reach the output.
bool ReadsWalkedBlock(TOCElementStruct& AElement, TextLines&& ABlock, LineRetention ARetention) {
  TConversionState& state = ConversionState();
  const int pointerTypes = state.ParsedPointerDataTypes.Count();
  const int allTypes = state.ParsedAllDataTypes.Count();
  try {
    AElement.TakeText(std::move(ABlock), ARetention);
    return true;
  } catch (const EListError&) {
    state.ParsedPointerDataTypes.Truncate(pointerTypes);
    state.ParsedAllDataTypes.Truncate(allTypes);
    return false;
  }
}

// What stands for a declaration that could not be read: a comment element
// whose lines, the first saying what happened, are echoed as "//" + line.
constexpr std::string_view kNotConverted = " Korvane: declaration not converted";

std::unique_ptr<TOCElementStruct> CommentedOut(TextLines&& ALines, LineRetention ARetention) {
  auto note = std::make_unique<TOCNoteStruct>();
  note->TakeText(std::move(ALines), ARetention);
  return note;
}

}  // namespace

UnconvertedDeclarations WalkHeaderElements(const TextLines& ALines, LineRetention ARetention,
                                           const std::function<void(std::unique_ptr<TOCElementStruct>)>& AOnElement) {
  BlockLines lines(ALines, ARetention);
  DeclaredClasses declared(ALines);
  UnconvertedDeclarations unconverted;
  for (int i = 0; i < ALines.Count(); ++i) {
    const int first = i;
    const TOCCodeLineBeginType kind = CheckOCCodeLineBeginType(ALines[i]);
    declared.Reached(ALines[i]);
    if (kind == cltNoteBegin) {
      AOnElement(GatherBlockComment(lines, i));
      continue;
    }
    StartedElement started = StartElement(kind, lines.Keep(i), ARetention);
    if (started.blockEnd != BlockEnd::None) {
      // The block's first line is read again as part of it, and its closing
      // line too; the walk resumes after that.
      TextLines block;
      block.Add(lines[i]);
      do {
        ++i;
        block.Add(lines[i]);
        if (ClosesBlock(started.blockEnd, lines[i])) break;
      } while (i < ALines.Count());
      // Only interfaces and protocols walk their block's lines on their own,
      // and so may read past its end; the header's lines then echo the block.
      if (started.blockEnd != BlockEnd::AtEnd) {
        started.element->TakeText(std::move(block), ARetention);
      } else if (!ReadsWalkedBlock(*started.element, std::move(block), ARetention)) {
        TextLines echoed;
        echoed.Add(kNotConverted);
        for (int k = first; k <= i; ++k) echoed.Add(ALines[k]);
        started.element = CommentedOut(std::move(echoed), ARetention);
        unconverted.push_back(first + 1);
      }
    }
    if (auto* forward = As<TOCClassPreDeclareStruct>(*started.element)) declared.Mark(*forward);
    AOnElement(std::move(started.element));
  }
  return unconverted;
}

}  // namespace korvane
