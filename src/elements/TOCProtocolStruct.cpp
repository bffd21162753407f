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

void TOCProtocolStruct::TakeObjectiveCCodeLines(LineList&& AObjectiveCCodeLines, ParsedLines AKept) {
  if (AKept == ParsedLines::Kept) {
    TOCElementStruct::ParseObjectiveCCodeLines(AObjectiveCCodeLines);
  } else {
    CutObjectiveCCodeLines(AObjectiveCCodeLines);
  }
  BlockLines lines(AObjectiveCCodeLines, AKept);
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
  if (!ODCodeLines.Empty() || OCProtocolNameStruct.ProtocolName.empty()) return ODCodeLines;
  LineListSink sink(ODCodeLines);
  WriteBlock(sink);
  return ODCodeLines;
}

void TOCProtocolStruct::WriteODCodeLines(LineSink& ASink) {
  if (!ODCodeLines.Empty() || OCProtocolNameStruct.ProtocolName.empty()) {
    TOCElementStruct::WriteODCodeLines(ASink);
    return;
  }
  WriteBlock(ASink);
}

// The members' lines are asked for twice, so they are kept in the members.
void TOCProtocolStruct::WriteBlock(LineSink& ASink) {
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
  for (const auto& member : OCCodeLineElementStructList) members.AddLines(member->GenerateODCodeLines());
  ASink.Add("end;");
  ASink.Add("");

  for (const auto& member : OCCodeLineElementStructList) {
    if (auto* method = As<TOCProcedureStruct>(*member)) {
      ASink.Add(method->GetDeclareEventDataType());
    } else if (auto* property = As<TOCPropertyStruct>(*member)) {
      ASink.Add(property->GetDeclareEventDataType_Get());
      ASink.Add(property->GetDeclareEventDataType_Set());
    }
  }
  ASink.Add("");

  ASink.Add("T", name, "=class(TOCLocal,", name, ")", head.Note);
  ASink.Add("public");
  ASink.Add("\tconstructor Create;");
  ASink.Add("\tdestructor Destroy;override;");
  ASink.Add("public");
  for (const auto& member : OCCodeLineElementStructList) {
    if (auto* method = As<TOCProcedureStruct>(*member)) {
      members.Add(method->GetDeclareEventMember());
    } else if (auto* property = As<TOCPropertyStruct>(*member)) {
      members.Add(property->GetDeclareEventMember_Get());
      members.Add(property->GetDeclareEventMember_Set());
    }
  }
  ASink.Add("");
  // Asked a second time: a method's lines now end with one more empty line.
  for (const auto& member : OCCodeLineElementStructList) members.AddLines(member->GenerateODCodeLines());
  ASink.Add("end;");
  for (int i = 0; i < 5; ++i) ASink.Add("");
}

LineList& TOCProtocolStruct::GetImple() {
  if (OCProtocolNameStruct.ProtocolHasEnd || !Imple.Empty()) return Imple;
  LineListSink sink(Imple);
  WriteImpleLines(sink, GeneratedLines::Kept);
  return Imple;
}

void TOCProtocolStruct::WriteImple(LineSink& ASink) {
  if (OCProtocolNameStruct.ProtocolHasEnd || !Imple.Empty()) {
    ASink.AddLines(Imple);
    return;
  }
  WriteImpleLines(ASink, GeneratedLines::Dropped);
}

void TOCProtocolStruct::WriteImpleLines(LineSink& ASink, GeneratedLines AMemberLines) {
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
  const bool keep = AMemberLines == GeneratedLines::Kept;
  for (const auto& member : OCCodeLineElementStructList) {
    if (auto* method = As<TOCProcedureStruct>(*member)) {
      method->OwnerName = name;
      if (keep) {
        ASink.AddLines(method->GetImple());
      } else {
        method->WriteImple(ASink);
      }
      ASink.Add("");
    } else if (auto* property = As<TOCPropertyStruct>(*member)) {
      property->OwnerName = name;
      if (keep) {
        ASink.AddLines(property->GetImple());
      } else {
        property->WriteImple(ASink);
      }
      ASink.Add("");
    }
  }
  ASink.Add("");
}

}  // namespace korvane
