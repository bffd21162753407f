/*
 * Turns a parsed "@protocol" block into Pascal text. It writes an IObjectiveC interface, an event
 * type per method and property, and a TOCLocal class with forwarding members. The name comes from
 * the head line read first. The member elements come from the base block reader; MembersRead then
 * marks overloads and stamps the protocol's name on each method and property before anything is
 * written. GetImple and WriteImple emit the constructor, the destructor and the member bodies.
 */
#include "elements/TOCProtocolStruct.h"

#include "elements/ElementKind.h"
#include "elements/OverloadMarks.h"
#include "elements/TOCProcedureStruct.h"
#include "elements/TOCPropertyStruct.h"
#include "lineservices/BracketNameHelpers.h"

namespace korvane {

namespace {

// Calls AOnMethod with each method and AOnProperty with each property of the
// members, in order: what the implementing class is made of.
template <typename OnMethod, typename OnProperty>
void ForEachMethodAndProperty(const ElementList& AMembers, OnMethod&& AOnMethod, OnProperty&& AOnProperty) {
  for (const auto& member : AMembers) {
    if (auto* method = As<TOCProcedureStruct>(*member)) {
      AOnMethod(*method);
    } else if (auto* property = As<TOCPropertyStruct>(*member)) {
      AOnProperty(*property);
    }
  }
}

}  // namespace

void TOCProtocolStruct::Clear() {
  TOCMemberBlockStruct::Clear();
  OCProtocolNameStruct.Clear();
}

void TOCProtocolStruct::ReadHead(BlockLines& ALines, int& AIndex) {
  OCProtocolNameStruct.ParseOCCodeLine(ALines.Keep(AIndex));
}

void TOCProtocolStruct::MembersRead() {
  // One interface declares them all, class methods and class properties too;
  // the implementing class repeats them.
  MarkOverloads(OCCodeLineElementStructList, DeclaredMethods::All);
  const std::string& name = OCProtocolNameStruct.ProtocolName;
  // Without an owner element, each member learns the protocol's name here; its bodies use it to
  // name the implementing class.
  ForEachMethodAndProperty(
      OCCodeLineElementStructList, [&name](TOCProcedureStruct& AMethod) { AMethod.OwnerName = name; },
      [&name](TOCPropertyStruct& AProperty) { AProperty.OwnerName = name; });
}

void TOCProtocolStruct::WriteLayout(LineSink& ASink) const {
  const TOCProtocolNameStruct& head = OCProtocolNameStruct;
  // A head ending in ";" is a forward declaration, which has no body to convert, so only the
  // commented header line is written.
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

  ForEachMethodAndProperty(
      OCCodeLineElementStructList,
      [&ASink](const TOCProcedureStruct& AMethod) {
        // Each method's event type is appended to the sink's line buffer, so it is written with
        // the sink's current layout. The sink's type names are passed so the types are recorded
        // there.
        std::string line = ASink.LineBuffer();
        AMethod.AppendDeclareEventDataType(line, ASink.Names());
        ASink.Add(std::move(line));
      },
      [&ASink](const TOCPropertyStruct& AProperty) {
        ASink.Add(AProperty.GetDeclareEventDataType_Get(ASink.Names()));
        if (AProperty.HasSetter()) ASink.Add(AProperty.GetDeclareEventDataType_Set(ASink.Names()));
      });
  ASink.Add("");

  // For a protocol "Foo" this writes "TFoo=class(TOCLocal,Foo)", so the class both descends from
  // TOCLocal and implements the interface written above.
  ASink.Add("T", name, "=class(TOCLocal,", name, ")", head.Note);
  ASink.Add("public");
  ASink.Add("\tconstructor Create;");
  ASink.Add("\tdestructor Destroy;override;");
  ASink.Add("public");
  ForEachMethodAndProperty(
      OCCodeLineElementStructList,
      [&members](const TOCProcedureStruct& AMethod) {
        std::string line = members.LineBuffer();
        AMethod.AppendDeclareEventMember(line);
        members.Add(std::move(line));
      },
      [&members](const TOCPropertyStruct& AProperty) {
        members.Add(AProperty.GetDeclareEventMember_Get());
        if (AProperty.HasSetter()) members.Add(AProperty.GetDeclareEventMember_Set());
      });
  ASink.Add("");
  // Shown a second time, as a further generation gives them: a method's lines
  // end with one more empty line.
  for (const auto& member : OCCodeLineElementStructList) {
    member->WriteODCodeLines(members);
    // The gap after each member comes from the member itself, so methods get the extra empty line
    // while other members get the count they ask for.
    for (int i = 0; i < member->EmptyLinesPerFurtherCall(); ++i) members.Add("");
  }
  ASink.Add("end;");
  for (int i = 0; i < 5; ++i) ASink.Add("");
}

LineList& TOCProtocolStruct::GetImple() {
  // A forward declaration leaves Imple empty. Otherwise it is built on the first call and returned
  // as it is afterwards, since Clear never empties it.
  if (OCProtocolNameStruct.ProtocolHasEnd || !Imple.Empty()) return Imple;
  LineListSink sink(Imple);
  WriteImpleLines(sink);
  return Imple;
}

void TOCProtocolStruct::WriteImple(LineSink& ASink) const {
  // Uses the cached lines when there are any, but never fills the cache, so the const object is
  // left unchanged.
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
  // A generic lambda serves both callbacks, since methods and properties each have their own
  // WriteImple. Every member body is followed by one empty line.
  const auto writeImple = [&ASink](const auto& AMember) {
    AMember.WriteImple(ASink);
    ASink.Add("");
  };
  ForEachMethodAndProperty(OCCodeLineElementStructList, writeImple, writeImple);
  ASink.Add("");
}

}  // namespace korvane
