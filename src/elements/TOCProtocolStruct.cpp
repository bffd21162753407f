#include "elements/TOCProtocolStruct.h"

#include <string_view>
#include <vector>

#include "elements/ElementKind.h"
#include "elements/MemberWalk.h"
#include "elements/OverloadMarks.h"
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

void TOCProtocolStruct::TakeObjectiveCCodeLines(LineList&& AObjectiveCCodeLines, LineRetention ARetention) {
  ParseWalkedBlock(AObjectiveCCodeLines, ARetention);
  BlockLines lines(AObjectiveCCodeLines, ARetention);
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
  // One interface declares them all, class methods and class properties too;
  // the implementing class repeats them.
  MarkOverloads(OCCodeLineElementStructList, DeclaredMethods::All);
  for (const auto& member : OCCodeLineElementStructList) {
    if (auto* method = As<TOCProcedureStruct>(*member)) {
      method->OwnerName = OCProtocolNameStruct.ProtocolName;
    } else if (auto* property = As<TOCPropertyStruct>(*member)) {
      property->OwnerName = OCProtocolNameStruct.ProtocolName;
    }
  }
}

void TOCProtocolStruct::WriteLayout(LineSink& ASink) const {
  const TOCProtocolNameStruct& head = OCProtocolNameStruct;
  if (head.ProtocolHasEnd) {
    ASink.Add("//", head.OCCodeLine);
    return;
  }
  const std::string& name = head.ProtocolName;
  IndentedSink members(ASink);

  head.CommentObjectiveCCodeLinesToODCodeLines(ASink);
  ASink.Add(name, "=interface(IObjectiveC)", head.Note);
  ASink.Add("\t['", CreateGUIDStr(), "']");
  for (const auto& member : OCCodeLineElementStructList) member->WriteODCodeLines(members);
  ASink.Add("end;");
  ASink.Add("");

  for (const auto& member : OCCodeLineElementStructList) {
    if (const auto* method = As<TOCProcedureStruct>(*member)) {
      std::string line = ASink.LineBuffer();
      method->AppendDeclareEventDataType(line);
      ASink.Add(std::move(line));
    } else if (const auto* property = As<TOCPropertyStruct>(*member)) {
      ASink.Add(property->GetDeclareEventDataType_Get());
      if (property->HasSetter()) ASink.Add(property->GetDeclareEventDataType_Set());
    }
  }
  ASink.Add("");

  ASink.Add("T", name, "=class(TOCLocal,", name, ")", head.Note);
  ASink.Add("public");
  ASink.Add("\tconstructor Create;");
  ASink.Add("\tdestructor Destroy;override;");
  ASink.Add("public");
  for (const auto& member : OCCodeLineElementStructList) {
    if (const auto* method = As<TOCProcedureStruct>(*member)) {
      std::string line = members.LineBuffer();
      method->AppendDeclareEventMember(line);
      members.Add(std::move(line));
    } else if (const auto* property = As<TOCPropertyStruct>(*member)) {
      members.Add(property->GetDeclareEventMember_Get());
      if (property->HasSetter()) members.Add(property->GetDeclareEventMember_Set());
    }
  }
  ASink.Add("");
  // Shown a second time, as a further generation gives them: a method's lines
  // end with one more empty line.
  for (const auto& member : OCCodeLineElementStructList) {
    member->WriteODCodeLines(members);
    for (int i = 0; i < member->EmptyLinesPerFurtherCall(); ++i) members.Add("");
  }
  ASink.Add("end;");
  for (int i = 0; i < 5; ++i) ASink.Add("");
}

LineList& TOCProtocolStruct::GetImple() {
  if (OCProtocolNameStruct.ProtocolHasEnd || !Imple.Empty()) return Imple;
  LineListSink sink(Imple);
  WriteImpleLines(sink);
  return Imple;
}

void TOCProtocolStruct::WriteImple(LineSink& ASink) const {
  if (OCProtocolNameStruct.ProtocolHasEnd || !Imple.Empty()) {
    ASink.AddLines(Imple);
    return;
  }
  WriteImpleLines(ASink);
}

void TOCProtocolStruct::WriteImpleLines(LineSink& ASink) const {
  const std::string& name = OCProtocolNameStruct.ProtocolName;
  ASink.Add("{ T", name, " }");
  ASink.Add("");
  ASink.Add("constructor T", name, ".Create;");
  ASink.Add("begin");
  ASink.Add("\tInherited Create;");
  ASink.Add("end;");
  ASink.Add("");
  ASink.Add("destructor T", name, ".Destroy;");
  ASink.Add("begin");
  ASink.Add("\tInherited;");
  ASink.Add("end;");
  ASink.Add("");
  for (const auto& member : OCCodeLineElementStructList) {
    if (const auto* method = As<TOCProcedureStruct>(*member)) {
      method->WriteImple(ASink);
      ASink.Add("");
    } else if (const auto* property = As<TOCPropertyStruct>(*member)) {
      property->WriteImple(ASink);
      ASink.Add("");
    }
  }
  ASink.Add("");
}

}  // namespace korvane
