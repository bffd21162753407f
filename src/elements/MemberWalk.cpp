#include "elements/MemberWalk.h"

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
  const std::string first = AnsiReplaceStr(ALines[AIndex], "/*", "{");
  if (Contains(first, "*/")) {
    comment.Add(AnsiReplaceStr(first, "*/", "}"));
  } else {
    comment.Add(first);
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
  note->ParseObjectiveCCodeLines(comment);
  return note;
}

void ParseMethodLines(const LineList& ALines, int& AIndex, TOCProcedureStruct& AMethod) {
  AMethod.ParseOCCodeLine(ALines[AIndex]);
  if (AMethod.ProcedureHasEnd) return;
  LineList method;
  method.Add(ALines[AIndex]);
  do {
    ++AIndex;
    const std::string& line = ALines[AIndex];
    method.Add(line);
    if (Contains(line, ";")) break;
  } while (AIndex < ALines.Count());
  AMethod.ParseObjectiveCCodeLines(method);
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
