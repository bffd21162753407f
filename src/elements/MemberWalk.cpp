#include "elements/MemberWalk.h"

#include <string_view>

#include "elements/TOCNoneStruct.h"
#include "elements/TOCNoteStruct.h"
#include "elements/TOCPropertyStruct.h"
#include "elements/TOCShownLinesStruct.h"
#include "lineservices/TextPrimitives.h"

namespace korvane {

bool IsLineMember(TOCCodeLineBeginType AKind) {
  return AKind == cltNone || AKind == cltSpace || AKind == cltNote || AKind == cltNoUse;
}

std::unique_ptr<TOCElementStruct> LineMember(TOCCodeLineBeginType AKind, std::string ALine, LineRetention ARetention) {
  std::unique_ptr<TOCCodeLineElementStruct> member;
  if (AKind == cltNone || AKind == cltSpace) {
    member = std::make_unique<TOCNoneStruct>();
  } else {
    member = std::make_unique<TOCNoteStruct>();
    if (AKind == cltNoUse) ALine.insert(0, "//");
  }
  member->Retention = ARetention;
  member->ParseOCCodeLine(std::move(ALine));
  return member;
}

std::unique_ptr<TOCElementStruct> GatherBlockComment(BlockLines& ALines, int& AIndex) {
  TextLines comment;
  std::string first = AnsiReplaceStr(ALines[AIndex], "/*", "{");
  if (Contains(first, "*/")) {
    comment.Add(AnsiReplaceStr(first, "*/", "}"));
  } else {
    comment.Add(std::move(first));
    do {
      ++AIndex;
      if (Contains(ALines[AIndex], "*/")) {
        comment.Add(AnsiReplaceStr(ALines[AIndex], "*/", "}"));
        break;
      }
      comment.Add(ALines[AIndex]);
    } while (AIndex < ALines.Count());
  }
  auto note = std::make_unique<TOCNoteStruct>();
  note->TakeText(std::move(comment), ALines.Retention());
  return note;
}

namespace {

// Whether the first line of a method must be parsed on its own. Without ";"
// it cannot end the declaration, and without "^" it declares no block type
// ahead of the method: its parse would only set the method's own fields, which
// the parse of the whole declaration sets again.
bool FirstLineNeedsParse(std::string_view ALine) {
  // Two searches for one byte each: find_first_of would search the set of two
  // once per byte of the line.
  return ALine.find(';') != std::string_view::npos || ALine.find('^') != std::string_view::npos;
}

}  // namespace

void ParseMethodLines(BlockLines& ALines, int& AIndex, TOCProcedureStruct& AMethod) {
  TextLines method;
  if (FirstLineNeedsParse(ALines[AIndex])) {
    AMethod.ParseOCCodeLine(ALines.Keep(AIndex));
    if (AMethod.ProcedureHasEnd) return;
    // The first line back from the echo, which the parse of the whole
    // declaration replaces.
    method.Add(AMethod.ObjectiveCCodeLines.TakeLast());
  } else {
    method.Add(ALines[AIndex]);
  }
  do {
    ++AIndex;
    const std::string_view line = ALines[AIndex];
    method.Add(line);
    if (Contains(line, ";")) break;
  } while (AIndex < ALines.Count());
  AMethod.TakeText(std::move(method), ALines.Retention());
}

void AddMember(BlockLines& ALines, int& AIndex, TOCCodeLineBeginType AKind,
               TOCElementStruct* AOwner, ElementList& AMembers) {
  switch (AKind) {
    case cltNoteBegin:
      AMembers.push_back(GatherBlockComment(ALines, AIndex));
      break;
    case cltProperty: {
      auto property = std::make_unique<TOCPropertyStruct>(AOwner);
      property->Retention = ALines.Retention();
      property->ParseOCCodeLine(ALines.Keep(AIndex));
      AMembers.push_back(std::move(property));
      break;
    }
    case cltProcedure: {
      auto method = std::make_unique<TOCProcedureStruct>(AOwner);
      method->Retention = ALines.Retention();
      ParseMethodLines(ALines, AIndex, *method);
      AMembers.push_back(std::move(method));
      break;
    }
    default:
      // Declarations that are no member (a nested struct's head, a C
      // function) are shown as lines of no kind, so no header text is lost;
      // "@end" closes the block and stands for itself in Pascal.
      if (AKind != cltEnd) {
        AddShownLines(AMembers, LineMember(IsLineMember(AKind) ? AKind : cltNone, ALines.Keep(AIndex), ALines.Retention()));
      }
      break;
  }
}

}  // namespace korvane
