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

namespace {

// The members' lines of a block that drops its members: written once and
// recorded, so that the block can show them again without keeping them in
// the members.
class RecordedMemberLines {
 public:
  // Room for a usual member's lines each: most blocks fit at once.
  explicit RecordedMemberLines(std::size_t AMembers) {
    lines_.Reserve(AMembers * 256);
    ends_.reserve(AMembers);
  }
  void Record(TOCElementStruct& AMember) {
    AMember.WriteODCodeLines(sink_);
    ends_.push_back({lines_.Count(), AMember.EmptyLinesPerFurtherCall()});
  }
  // The lines as recorded, or as a further GenerateODCodeLines call on each
  // member would give them.
  void WriteTo(LineSink& ASink, bool AAskedAgain) const {
    std::size_t member = 0;
    std::size_t line = 0;
    const auto closeMembers = [&](std::size_t AUpTo) {
      for (; member < ends_.size() && ends_[member].lineEnd == AUpTo; ++member) {
        if (AAskedAgain) {
          for (int i = 0; i < ends_[member].addedEmptyLines; ++i) ASink.Add("");
        }
      }
    };
    lines_.ForEach([&](std::string_view ALine) {
      closeMembers(line);
      ASink.Add(ALine);
      ++line;
    });
    closeMembers(line);
  }

 private:
  struct End {
    std::size_t lineEnd;
    int addedEmptyLines;
  };
  PackedLines lines_;
  PackedLinesSink sink_{lines_};
  std::vector<End> ends_;
};

}  // namespace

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
  ParseWalkedBlock(AObjectiveCCodeLines, AKept);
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
  WriteBlock(sink, GeneratedLines::Kept);
  return ODCodeLines;
}

void TOCProtocolStruct::WriteODCodeLines(LineSink& ASink) {
  if (!ODCodeLines.Empty() || OCProtocolNameStruct.ProtocolName.empty()) {
    TOCElementStruct::WriteODCodeLines(ASink);
    return;
  }
  WriteBlock(ASink, GeneratedLines::Dropped);
}

// The members' lines are shown twice: asked from the members twice when they
// keep them, else recorded here.
void TOCProtocolStruct::WriteBlock(LineSink& ASink, GeneratedLines AMemberLines) {
  const TOCProtocolNameStruct& head = OCProtocolNameStruct;
  if (head.ProtocolHasEnd) {
    ASink.Add("//", head.OCCodeLine);
    return;
  }
  const std::string& name = head.ProtocolName;
  IndentedSink members(ASink);
  const bool keep = AMemberLines == GeneratedLines::Kept;
  RecordedMemberLines recorded(keep ? 0 : OCCodeLineElementStructList.size());
  // One interface declares them all, class methods and class properties too;
  // the implementing class repeats them.
  MarkOverloads(OCCodeLineElementStructList, DeclaredMethods::All);

  head.CommentObjectiveCCodeLinesToODCodeLines(ASink);
  ASink.Add(name, "=interface(IObjectiveC)", head.Note);
  ASink.Add("\t['", CreateGUIDStr(), "']");
  for (const auto& member : OCCodeLineElementStructList) {
    if (keep) {
      members.AddLines(member->GenerateODCodeLines());
    } else {
      recorded.Record(*member);
    }
  }
  if (!keep) recorded.WriteTo(members, false);
  ASink.Add("end;");
  ASink.Add("");

  for (const auto& member : OCCodeLineElementStructList) {
    if (auto* method = As<TOCProcedureStruct>(*member)) {
      std::string line = ASink.LineBuffer();
      method->AppendDeclareEventDataType(line);
      ASink.Add(std::move(line));
    } else if (auto* property = As<TOCPropertyStruct>(*member)) {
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
    if (auto* method = As<TOCProcedureStruct>(*member)) {
      std::string line = members.LineBuffer();
      method->AppendDeclareEventMember(line);
      members.Add(std::move(line));
    } else if (auto* property = As<TOCPropertyStruct>(*member)) {
      members.Add(property->GetDeclareEventMember_Get());
      if (property->HasSetter()) members.Add(property->GetDeclareEventMember_Set());
    }
  }
  ASink.Add("");
  // Asked a second time: a method's lines now end with one more empty line.
  if (keep) {
    for (const auto& member : OCCodeLineElementStructList) members.AddLines(member->GenerateODCodeLines());
  } else {
    recorded.WriteTo(members, true);
  }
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
