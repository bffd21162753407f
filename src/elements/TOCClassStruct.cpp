/*
 * Reads an "@interface" block and writes it as two Pascal interfaces, each with its own GUID line.
 * The first holds instance methods, instance properties and echoed instance variables; the second
 * holds class methods and class properties. A class, unlike a category, also gets a
 * TOCGenericImport class and, through GetImple, a loader bound to its class symbol. ReadHead runs
 * before the members are walked, and MembersRead marks overloads before anything is written.
 */
#include "elements/TOCClassStruct.h"

#include "elements/ElementKind.h"
#include "elements/OverloadMarks.h"
#include "elements/TOCProcedureStruct.h"
#include "elements/TOCPropertyStruct.h"
#include "elements/TOCVariableStruct.h"
#include "lineservices/BracketNameHelpers.h"
#include "lineservices/ConversionState.h"
#include "lineservices/TextPrimitives.h"

namespace korvane {

void TOCClassStruct::Clear() {
  TOCMemberBlockStruct::Clear();
  OCClassNameStruct.Clear();
}

std::string TOCClassStruct::InstancetypeName(const std::string& /*AType*/) const {
  return OCClassNameStruct._ClassName;
}

void TOCClassStruct::ParseInstanceVariables(BlockLines& ALines, int& AIndex) {
  do {
    // Advances before reading, so the head line is never taken as a variable. AIndex ends on the
    // "}" line, and the walk's own increment then moves past it.
    ++AIndex;
    if (Contains(RemoveNoteOnlyView(ALines[AIndex]), "}")) break;
    auto variable = std::make_unique<TOCVariableStruct>();
    variable->ParseOCCodeLine(ALines.Keep(AIndex));
    OCCodeLineElementStructList.push_back(std::move(variable));
  } while (AIndex < ALines.Count());
}

void TOCClassStruct::ReadHead(BlockLines& ALines, int& AIndex) {
  OCClassNameStruct.ParseOCCodeLine(ALines.Keep(AIndex));
  if (OCClassNameStruct.ClassHasPrivateMember) ParseInstanceVariables(ALines, AIndex);
}

// The instance members and the class members (methods and properties) go
// into two interfaces.
void TOCClassStruct::MembersRead() {
  MarkOverloads(OCCodeLineElementStructList, DeclaredMethods::Instance);
  MarkOverloads(OCCodeLineElementStructList, DeclaredMethods::Class);
}

void TOCClassStruct::WriteLayout(LineSink& ASink) const {
  const TOCClassNameStruct& head = OCClassNameStruct;
  // A head that closes the declaration on its own line has no members to write. It is only echoed,
  // and GetImple returns empty for it as well.
  if (head.ClassHasEnd) {
    ASink.Add("//", head.OCCodeLine);
    return;
  }
  const std::string name = head.InterfaceName();
  const std::string& parent = head.InterfaceParentName();
  const std::string& protocols = head.ClassParentProtocols;
  // Member lines go through this indented sink, while head, GUID and "end;" lines go straight to
  // ASink.
  IndentedSink members(ASink);

  head.CommentObjectiveCCodeLinesToODCodeLines(ASink);
  ASink.Add(name, "=interface(", parent, ")//", protocols, head.Note);
  ASink.Add("['", CreateGUIDStr(), "']");
  for (const auto& member : OCCodeLineElementStructList) {
    if (const auto* method = As<TOCProcedureStruct>(*member)) {
      // Class methods belong to the class interface only and are not asked here.
      if (method->ProcedureType == "-") method->WriteODCodeLines(members);
    } else if (const auto* property = As<TOCPropertyStruct>(*member)) {
      if (!property->PropertyIsClass) property->WriteODCodeLines(members);
    } else if (const auto* variable = As<TOCVariableStruct>(*member)) {
      // A line that makes no field (a comment, a nested struct's head) is
      // still shown, so no header text is lost.
      LineList lines;
      LineListSink sink(lines);
      variable->WriteODCodeLines(sink);
      // Echoed as a tab-indented comment on ASink rather than through the member sink. Several
      // generated lines are joined into one comma text.
      ASink.Add("\t//", lines.Empty() ? Trim(variable->OCCodeLine) : lines.CommaText());
    } else {
      // Any other member kind is written only into the instance interface.
      member->WriteODCodeLines(members);
    }
  }
  ASink.Add("end;");
  ASink.Add("");

  // The class interface inherits from the parent's class interface, so parent "NSObject" gives
  // "NSObjectClass".
  ASink.Add(name, "Class=interface(", parent, "Class)//", protocols);
  ASink.Add("['", CreateGUIDStr(), "']");
  for (const auto& member : OCCodeLineElementStructList) {
    if (const auto* method = As<TOCProcedureStruct>(*member)) {
      if (method->ProcedureType == "+") method->WriteODCodeLines(members);
    } else if (const auto* property = As<TOCPropertyStruct>(*member)) {
      if (property->PropertyIsClass) property->WriteODCodeLines(members);
    }
  }
  ASink.Add("end;");
  // A category's methods are reached through the import class of its class.
  if (DeclaresClass()) {
    ASink.Add("");
    // For name "Foo" this writes "TFoo=class(TOCGenericImport<FooClass,Foo>)".
    ASink.Add("T", name, "=class(TOCGenericImport<", name, "Class,", name, ">)");
    ASink.Add("end;");
  }
  // Four blank lines separate the block from the next declaration.
  for (int i = 0; i < 4; ++i) ASink.Add("");
}

bool TOCClassStruct::DeclaresClass() const { return !OCClassNameStruct.ClassIsCategory; }

std::string TOCClassStruct::GetImple() const {
  if (OCClassNameStruct.ClassHasEnd || !DeclaresClass()) return {};
  const std::string& name = OCClassNameStruct._ClassName;
  // For class "Foo" and library text L: "function Foo_FakeLoader : Foo; cdecl; external L name
  // 'OBJC_CLASS_$_Foo';". L is inserted as it stands, without quotes.
  return Concat("function ", name, "_FakeLoader : ", name, "; cdecl; external ", ConversionState().StaticLibraryName,
                " name 'OBJC_CLASS_$_", name, "';");
}

}  // namespace korvane
