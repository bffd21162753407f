#include "headerconversion/UnitBuilder.h"

#include <string_view>
#include <utility>

#include "elements/ElementKind.h"
#include "elements/TCProcedureStruct.h"
#include "elements/TOCClassStruct.h"
#include "elements/TOCConstStruct.h"
#include "elements/TOCImportHeaderStruct.h"
#include "elements/TOCProtocolStruct.h"
#include "lineservices/ConversionState.h"
#include "lineservices/TextPrimitives.h"

namespace korvane {

namespace {

// The bridge units every unit uses, each added unless the uses clause already
// names it (compared ignoring case, so "iOSapi.Foundation," counts).
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kFixedUses = {{
    {"\tMacApi.ObjectiveC,", "\tMacApi.ObjectiveC,"},
    {"\tiOSApi.CocoaTypes,", "\tiOSApi.CocoaTypes,"},
    {"\tiOSApi.CoreGraphics,", "\tiOSApi.CoreGraphics,"},
    {"\tiOSApi.UIKit,", "\tiOSApi.UIKit,"},
    {"\tiOSApi.OpenGLES,", "\tiOSApi.OpenGLES,"},
    {"\tiOSApi.Foundation,", "\tiOSApi.Foundation,"},
    {"\tiOSApi.CoreLocation,", "\tiOSApi.CoreLocation,"},
    {"\tMacApi.ObjCRuntime,", "\tMacapi.ObjCRuntime,"},
}};

// Whether the element's lines declare a routine (a C function, the accessor
// of an external constant) rather than types.
bool DeclaresRoutine(const TOCElementStruct& AElement) {
  if (const auto* function = As<TCProcedureStruct>(AElement)) return !function->ProcedureName.empty();
  const auto* constant = As<TOCConstStruct>(AElement);
  return constant != nullptr && constant->ConstType == "extern" && !constant->ConstName.empty();
}

// Whether the element's part of the unit is its lines alone: no block types
// declared ahead, no routine heading, nothing in the implementation.
bool GivesOnlyItsLines(const TOCElementStruct& AElement) {
  return AElement.PreDatatypeDeclareStringList.Empty() && As<TCProcedureStruct>(AElement) == nullptr &&
         As<TOCClassStruct>(AElement) == nullptr && As<TOCConstStruct>(AElement) == nullptr &&
         As<TOCProtocolStruct>(AElement) == nullptr;
}

bool IsImport(const TOCElementStruct& AElement) {
  return As<TOCImportHeaderStruct>(AElement) != nullptr;
}

void AddAll(LineList& ALines, std::initializer_list<std::string_view> ATexts) {
  for (const auto text : ATexts) ALines.Add(std::string(text));
}

// Fixed lines between the parts, packed apart so that they do not start a
// block sized for the long part before them.
PackedLines Packed(std::initializer_list<std::string_view> ATexts) {
  PackedLines lines;
  for (const auto text : ATexts) lines.Add(text);
  return lines;
}

}  // namespace

UnitBuilder::UnitBuilder(const std::string& AUnitName, const std::string& AStaticLibName)
    : unitName_(AUnitName), staticLibName_(AStaticLibName) {}

void UnitBuilder::Add(const TOCElementStruct& AElement) { Add(AElement, nullptr); }

void UnitBuilder::Add(std::unique_ptr<TOCElementStruct> AElement) {
  const TOCElementStruct& element = *AElement;
  Add(element, std::move(AElement));
}

void UnitBuilder::Add(const TOCElementStruct& AElement, std::unique_ptr<TOCElementStruct> AOwned) {
  const bool isImport = IsImport(AElement);
  if (!importSeen_) {
    if (!isImport) {
      Wait(AElement, std::move(AOwned));
      return;
    }
    importSeen_ = true;
    for (const Waiting& waiting : waiting_) AddToHead(waiting);
    waiting_.clear();
  }
  if (isImport) {
    AddImport(AElement);
  } else {
    AddMain(AElement);
  }
}

void UnitBuilder::Wait(const TOCElementStruct& AElement, std::unique_ptr<TOCElementStruct> AOwned) {
  if (!AOwned || !GivesOnlyItsLines(AElement)) {
    waiting_.push_back({&AElement, std::move(AOwned), nullptr});
    return;
  }
  if (waiting_.empty() || waiting_.back().element != nullptr) {
    waiting_.push_back({nullptr, nullptr, std::make_unique<WrittenLines>()});
  }
  WrittenLines& written = *waiting_.back().written;
  PackedLinesSink sink(written.lines, 0, written.names.Recorder());
  AElement.WriteODCodeLines(sink);
}

// Type names met earlier join a part's lists as if met now.
void UnitBuilder::AddToHead(const Waiting& AWaiting) {
  if (AWaiting.element != nullptr) {
    AddToHead(*AWaiting.element);
    return;
  }
  Names(kHead).AddAll(AWaiting.written->names.pointers, AWaiting.written->names.all);
  AWaiting.written->lines.ForEach([this](std::string_view ALine) { head_.Add(std::string(ALine)); });
}

void UnitBuilder::AddMain(const Waiting& AWaiting) {
  if (AWaiting.element != nullptr) {
    AddMain(*AWaiting.element);
    return;
  }
  Names(kTypes).AddAll(AWaiting.written->names.pointers, AWaiting.written->names.all);
  AWaiting.written->lines.ForEach([this](std::string_view ALine) { typeSection_.Add(ALine); });
}

void UnitBuilder::AddToHead(const TOCElementStruct& AElement) {
  LineListSink head(head_, Names(kHead));
  AElement.WriteODCodeLines(head);
}

void UnitBuilder::AddImport(const TOCElementStruct& AElement) {
  LineListSink uses(uses_, Names(kUses));
  AElement.WriteODCodeLines(uses);
}

void UnitBuilder::AddMain(const TOCElementStruct& AElement) {
  typeSection_.AddLines(AElement.PreDatatypeDeclareStringList);
  // Routines stand after all types, which so stay in one section: a
  // forward declaration is resolved only within its own section.
  LineSink& sink = DeclaresRoutine(AElement) ? static_cast<LineSink&>(routinesSink_) : typeSection_;
  AElement.WriteODCodeLines(sink);

  if (const auto* function = As<TCProcedureStruct>(AElement)) {
    if (function->HasBinding()) functions_.Add(function->GetImple(Names(kFunctions)));
  } else if (const auto* objectiveCClass = As<TOCClassStruct>(AElement)) {
    if (objectiveCClass->DeclaresClass()) classes_.Add(objectiveCClass->GetImple());
  } else if (const auto* constant = As<TOCConstStruct>(AElement)) {
    if (constant->ConstType == "extern") constants_.Add(constant->GetImple(staticLibName_, Names(kConstants)));
  } else if (const auto* protocol = As<TOCProtocolStruct>(AElement)) {
    protocol->WriteImple(protocolsSink_);
  }
}

// Everything up to "type": the header's opening lines, the unit line and the
// uses clause.
LineList UnitBuilder::UnitHead() {
  const TConversionState& state = ConversionState();
  LineList head = std::move(head_);
  head.Add("unit " + state.UnitNamePrefix + unitName_ + state.UnitNameBackfix + ";");
  AddAll(head, {"", "interface", "", "{$IFDEF IOS}", "uses"});
  head.AddStrings(std::move(uses_));
  for (const auto& [lookedFor, added] : kFixedUses) {
    if (head.IndexOf(lookedFor) < 0) head.Add(std::string(added));
  }
  AddAll(head, {"\tSysUtils,Types,FMX.Types,Classes;", "", "type"});
  return head;
}

PackedLines UnitBuilder::Finish() {
  // Without any import, nothing goes above the unit head.
  for (const Waiting& waiting : waiting_) AddMain(waiting);
  waiting_.clear();

  for (const TypeNameLists& names : typeNames_) ParsedTypeNames().AddAll(names.pointers, names.all);
  const TConversionState& state = ConversionState();

  PackedLines unit = PackedLines::Of(UnitHead());
  // The pointer types the generated lines asked for stand right after "type".
  unit.Add("\t//declare pointer");
  unit.Add("\tid=Pointer;");
  for (const auto& pointer : state.ParsedPointerDataTypes) {
    const std::string target = Copy(pointer, 2);
    unit.Add("\t" + pointer + "=Pointer;//" + pointer + "=Pointer of " + target + "; ILocalObject(" + target +
             ").GetObjectID");
  }
  unit.Add("");
  unit.Append(std::move(types_));
  unit.Append(std::move(routines_));
  unit.Append(Packed({"{$ENDIF}", "", "implementation", "", "{$IFDEF IOS}"}));
  unit.Append(std::move(functions_));
  unit.Append(Packed({"", "{$O-}"}));
  unit.Append(std::move(classes_));
  unit.Append(Packed({"{$O+}", ""}));
  unit.Append(std::move(constants_));
  unit.Append(Packed({""}));
  unit.Append(std::move(protocols_));
  unit.Append(Packed({"", "{$ENDIF}", "", "end.", ""}));
  return unit;
}

}  // namespace korvane
