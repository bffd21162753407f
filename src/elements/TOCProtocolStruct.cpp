#include "elements/TOCProtocolStruct.h"

#include "elements/ElementKind.h"
#include "elements/MemberWalk.h"
#include "elements/TOCProcedureStruct.h"
#include "elements/TOCPropertyStruct.h"
#include "lineservices/BracketNameHelpers.h"

namespace korvane {

void TOCProtocolStruct::Clear() {
  TOCElementStruct::Clear();
  OCProtocolNameStruct.Clear();
  OCCodeLineElementStructList.clear();
}

void TOCProtocolStruct::ParseObjectiveCCodeLines(LineList& AObjectiveCCodeLines) {
  TOCElementStruct::ParseObjectiveCCodeLines(AObjectiveCCodeLines);
  BlockLines lines(AObjectiveCCodeLines);
  ParseBlock(lines);
}

void TOCProtocolStruct::TakeObjectiveCCodeLines(LineList&& AObjectiveCCodeLines) {
  TOCElementStruct::ParseObjectiveCCodeLines(AObjectiveCCodeLines);
  BlockLines lines(AObjectiveCCodeLines, true);
  ParseBlock(lines);
}

void TOCProtocolStruct::ParseBlock(BlockLines& ALines) {
  for (int i = 0; i < ALines.Count(); ++i) {
    const TOCCodeLineBeginType kind = CheckOCCodeLineBeginType(ALines[i]);
    if (kind == cltProtocolBegin) {
      OCProtocolNameStruct.ParseOCCodeLine(ALines.Keep(i));
      continue;
    }
    AddMember(ALines, i, kind, nullptr, OCCodeLineElementStructList);
  }
}

LineList& TOCProtocolStruct::GenerateODCodeLines() {
  const TOCProtocolNameStruct& head = OCProtocolNameStruct;
  if (!ODCodeLines.Empty() || head.ProtocolName.empty()) return ODCodeLines;
  ODCodeLines.Clear();
  if (head.ProtocolHasEnd) {
    ODCodeLines.Add("//" + head.OCCodeLine);
    return ODCodeLines;
  }
  const std::string& name = head.ProtocolName;

  head.CommentObjectiveCCodeLinesToODCodeLines(ODCodeLines);
  ODCodeLines.Add(name + "=interface(IObjectiveC)" + head.Note);
  ODCodeLines.Add("\t['" + CreateGUIDStr() + "']");
  for (const auto& member : OCCodeLineElementStructList) AddIndented(ODCodeLines, member->GenerateODCodeLines());
  ODCodeLines.Add("end;");
  ODCodeLines.Add("");

  for (const auto& member : OCCodeLineElementStructList) {
    if (auto* method = As<TOCProcedureStruct>(*member)) {
      ODCodeLines.Add(method->GetDeclareEventDataType());
    } else if (auto* property = As<TOCPropertyStruct>(*member)) {
      ODCodeLines.Add(property->GetDeclareEventDataType_Get());
      ODCodeLines.Add(property->GetDeclareEventDataType_Set());
    }
  }
  ODCodeLines.Add("");

  ODCodeLines.Add("T" + name + "=class(TOCLocal," + name + ")" + head.Note);
  ODCodeLines.Add("public");
  ODCodeLines.Add("\tconstructor Create;");
  ODCodeLines.Add("\tdestructor Destroy;override;");
  ODCodeLines.Add("public");
  for (const auto& member : OCCodeLineElementStructList) {
    if (auto* method = As<TOCProcedureStruct>(*member)) {
      ODCodeLines.Add("\t" + method->GetDeclareEventMember());
    } else if (auto* property = As<TOCPropertyStruct>(*member)) {
      ODCodeLines.Add("\t" + property->GetDeclareEventMember_Get());
      ODCodeLines.Add("\t" + property->GetDeclareEventMember_Set());
    }
  }
  ODCodeLines.Add("");
  // Asked a second time: a method's lines now end with one more empty line.
  for (const auto& member : OCCodeLineElementStructList) AddIndented(ODCodeLines, member->GenerateODCodeLines());
  ODCodeLines.Add("end;");
  for (int i = 0; i < 5; ++i) ODCodeLines.Add("");
  return ODCodeLines;
}

LineList& TOCProtocolStruct::GetImple() {
  if (OCProtocolNameStruct.ProtocolHasEnd || !Imple.Empty()) return Imple;
  const std::string& name = OCProtocolNameStruct.ProtocolName;
  Imple.Add("{ T" + name + " }");
  Imple.Add("");
  Imple.Add("constructor T" + name + ".Create;");
  Imple.Add("begin");
  Imple.Add("\tInherited Create;");
  Imple.Add("end;");
  Imple.Add("");
  Imple.Add("destructor T" + name + ".Destroy;");
  Imple.Add("begin");
  Imple.Add("\tInherited;");
  Imple.Add("end;");
  Imple.Add("");
  for (const auto& member : OCCodeLineElementStructList) {
    if (auto* method = As<TOCProcedureStruct>(*member)) {
      method->OwnerName = name;
      Imple.AddStrings(method->GetImple());
      Imple.Add("");
    } else if (auto* property = As<TOCPropertyStruct>(*member)) {
      property->OwnerName = name;
      Imple.AddStrings(property->GetImple());
      Imple.Add("");
    }
  }
  Imple.Add("");
  return Imple;
}

}  // namespace korvane
