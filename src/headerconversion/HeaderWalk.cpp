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

// The text of a block whose lines move on into its members, kept aside so
// that the block can still be echoed when its walk fails. One buffer serves
// every block: keeping a block costs a copy of its bytes but no allocation.
class SetAsideText {
 public:
  void Clear() {
    text_.clear();
    ends_.clear();
  }
  void Add(std::string_view ALine) {
    text_.append(ALine);
    ends_.push_back(text_.size());
  }
  void AddTo(LineList& ALines) const {
    std::size_t start = 0;
    for (const std::size_t end : ends_) {
      ALines.Add(text_.substr(start, end - start));
      start = end;
    }
  }

 private:
  std::string text_;
  std::vector<std::size_t> ends_;
};

// Hands an interface or protocol block to its element. False when the
// element's member walk ran past the end of the block (a member left open
// there): the type names the element met are then dropped from the
// conversion state, which gains only names that reach the output.
bool ReadsWalkedBlock(TOCElementStruct& AElement, LineList&& ABlock, LineRetention ARetention) {
  TConversionState& state = ConversionState();
  const int pointerTypes = state.ParsedPointerDataTypes.Count();
  const int allTypes = state.ParsedAllDataTypes.Count();
  try {
    AElement.TakeObjectiveCCodeLines(std::move(ABlock), ARetention);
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

std::unique_ptr<TOCElementStruct> CommentedOut(LineList&& ALines, LineRetention ARetention) {
  auto note = std::make_unique<TOCNoteStruct>();
  note->TakeObjectiveCCodeLines(std::move(ALines), ARetention);
  return note;
}

}  // namespace

UnconvertedDeclarations WalkHeaderElements(LineList& ALines, LineRetention ARetention,
                                           const std::function<void(std::unique_ptr<TOCElementStruct>)>& AOnElement) {
  BlockLines lines = BlockLines::OfHeader(ALines, ARetention);

  DeclaredClasses declared(ALines);
  UnconvertedDeclarations unconverted;
  LineList block;
  SetAsideText setAside;
  for (int i = 0; i < ALines.Count(); ++i) {
    const int first = i;
    const TOCCodeLineBeginType kind = CheckOCCodeLineBeginType(ALines[i]);
    declared.Reached(ALines[i]);
    if (kind == cltNoteBegin) {
      AOnElement(GatherBlockComment(lines, i));
      lines.Release(first, i);
      continue;
    }
    // A line that may open a block is read again as the block's first line.
    StartedElement started = StartElement(kind, MayOpenBlock(kind) ? std::string(ALines[i]) : lines.Keep(i), lines.Retention());
    if (started.blockEnd != BlockEnd::None) {
      // Only interfaces and protocols walk their block's lines on their own,
      // and so may read past its end. Lines still needed stay in ALines for
      // an echo; given ones move into the block, so their text is set aside.
      const bool walked = started.blockEnd == BlockEnd::AtEnd;
      const bool setsAside = walked && lines.Given();
      setAside.Clear();
      // The closing line is part of the block; the walk resumes after it.
      block.Clear();
      const auto addLine = [&](int AIndex) {
        std::string line = lines.Keep(AIndex);
        if (setsAside) setAside.Add(line);
        block.Add(std::move(line));
      };
      addLine(i);
      do {
        ++i;
        addLine(i);
        if (ClosesBlock(started.blockEnd, block[block.Count() - 1])) break;
      } while (i < ALines.Count());
      if (!walked) {
        started.element->TakeObjectiveCCodeLines(std::move(block), lines.Retention());
      } else if (!ReadsWalkedBlock(*started.element, std::move(block), lines.Retention())) {
        LineList echoed;
        echoed.Add(std::string(kNotConverted));
        if (lines.Given()) {
          setAside.AddTo(echoed);
        } else {
          for (int k = first; k <= i; ++k) echoed.Add(ALines[k]);
        }
        started.element = CommentedOut(std::move(echoed), lines.Retention());
        unconverted.push_back(first + 1);
      }
    }
    if (auto* forward = As<TOCClassPreDeclareStruct>(*started.element)) declared.Mark(*forward);
    lines.Release(first, i);
    AOnElement(std::move(started.element));
  }
  return unconverted;
}

}  // namespace korvane
