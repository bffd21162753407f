#include "elements/MemberWalk.h"

#include <string_view>

#include "elements/TOCNoneStruct.h"
#include "elements/TOCNoteStruct.h"
#include "elements/TOCPropertyStruct.h"
#include "lineservices/TextPrimitives.h"

namespace korvane {

std::unique_ptr<TOCElementStruct> LineMember(TOCCodeLineBeginType AKind, const std::string& ALine) {
  switch (AKind) {
    case cltNone:
    case cltSpace: {
      auto member = std::make_unique<TOCNoneStruct>();
      member->ParseOCCodeLine(ALine);
      return member;
    }
    case cltNote: {
      auto member = std::make_unique<TOCNoteStruct>();
      member->ParseOCCodeLine(ALine);
      return member;
    }
    case cltNoUse: {
      auto member = std::make_unique<TOCNoteStruct>();
      member->ParseOCCodeLine("//" + ALine);
      return member;
    }
    default:
      return nullptr;
  }
}

std::unique_ptr<TOCElementStruct> GatherBlockComment(const LineList& ALines, int& AIndex) {
  LineList comment;
  std::string first = AnsiReplaceStr(ALines[AIndex], "/*", "{");
  if (Contains(first, "*/")) {
    comment.Add(AnsiReplaceStr(first, "*/", "}"));
  } else {
    comment.Add(std::move(first));
    do {
      ++AIndex;
      const std::string& line = ALines[AIndex];
      if (Contains(line, "*/")) {
        comment.Add(AnsiReplaceStr(line, "*/", "}"));
        break;
      }
      comment.Add(line);
    } while (AIndex < ALines.Count());
  }
  auto note = std::make_unique<TOCNoteStruct>();
  note->TakeObjectiveCCodeLines(std::move(comment));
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

void ParseMethodLines(const LineList& ALines, int& AIndex, TOCProcedureStruct& AMethod) {
  const std::string& first = ALines[AIndex];
  if (FirstLineNeedsParse(first)) {
    AMethod.ParseOCCodeLine(first);
    if (AMethod.ProcedureHasEnd) return;
  }
  LineList method;
  method.Add(first);
  do {
    ++AIndex;
    const std::string& line = ALines[AIndex];
    method.Add(line);
    if (Contains(line, ";")) break;
  } while (AIndex < ALines.Count());
  AMethod.ParseObjectiveCCodeLines(std::move(method));
}

void AddMember(const LineList& ALines, int& AIndex, TOCCodeLineBeginType AKind,
               TOCElementStruct* AOwner, ElementList& AMembers) {
  switch (AKind) {
    case cltNoteBegin:
      AMembers.push_back(GatherBlockComment(ALines, AIndex));
      break;
    case cltProperty: {
      auto property = std::make_unique<TOCPropertyStruct>(AOwner);
      property->ParseOCCodeLine(ALines[AIndex]);
      AMembers.push_back(std::move(property));
      break;
    }
    case cltProcedure: {
      auto method = std::make_unique<TOCProcedureStruct>(AOwner);
      ParseMethodLines(ALines, AIndex, *method);
      AMembers.push_back(std::move(method));
      break;
    }
    default:
      if (auto member = LineMember(AKind, ALines[AIndex])) AMembers.push_back(std::move(member));
      break;
  }
}

}  // namespace korvane
