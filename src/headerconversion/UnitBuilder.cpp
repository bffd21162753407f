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

void UnitBuilder::Add(const TOCElementStruct& AElement) {
  const bool isImport = IsImport(AElement);
  if (!importSeen_) {
    if (!isImport) {
      Wait(AElement);
      return;
    }
    importSeen_ = true;
    AddWaitingToHead();
  }
  if (isImport) {
    AddImport(AElement);
  } else {
    AddMain(AElement);
  }
}

namespace {

// Whether the element gives more than its lines: block types declared ahead
// or an implementation text.
bool GivesMoreThanItsLines(const TOCElementStruct& AElement) {
  return !AElement.PreDatatypeDeclareStringList.Empty() || As<TCProcedureStruct>(AElement) != nullptr ||
         As<TOCClassStruct>(AElement) != nullptr || As<TOCConstStruct>(AElement) != nullptr ||
         As<TOCProtocolStruct>(AElement) != nullptr;
}

}  // namespace

void UnitBuilder::Wait(const TOCElementStruct& AElement) {
  Waiting& waiting = *waiting_;
  PackedLinesSink lines(waiting.lines, 0, waiting.lineNames.Recorder());
  AElement.WriteODCodeLines(lines);
  if (!waiting.extras && GivesMoreThanItsLines(AElement)) waiting.extras = std::make_unique<Waiting::Extras>();
  Waiting::Extras* extras = waiting.extras.get();
  const std::size_t predeclaredBefore = extras ? extras->predeclared.Count() : 0;
  if (extras) {
    for (const std::string& line : AElement.PreDatatypeDeclareStringList) extras->predeclared.Add(line);
    AddImplementation(AElement, {extras->functions, extras->classes, extras->constants, extras->protocolsSink,
                                 extras->names[kFunctions].Recorder(), extras->names[kConstants].Recorder()});
  }
  const std::size_t predeclaredEnd = extras ? extras->predeclared.Count() : 0;
  const bool routine = DeclaresRoutine(AElement);
  // Elements that declare nothing ahead continue the run of lines before
  // them when they go to the same place: many short elements wait as one.
  if (!waiting.elements.empty() && waiting.elements.back().routine == routine && predeclaredEnd == predeclaredBefore) {
    waiting.elements.back().linesEnd = waiting.lines.Count();
  } else {
    waiting.elements.push_back({waiting.lines.Count(), predeclaredEnd, routine});
  }
}

// Type names met earlier join a part's lists as if met now.
void UnitBuilder::AddWaitingToHead() {
  Waiting& waiting = *waiting_;
  Names(kHead).AddAll(waiting.lineNames.pointers, waiting.lineNames.all);
  waiting.lines.Drain([this](std::string_view ALine) { head_.Add(std::string(ALine)); });
  waiting_.reset();
}

// Only a header without imports comes here, at its end: every part is empty
// still, and takes the waiting texts as they are.
void UnitBuilder::AddWaitingToMain() {
  Waiting& waiting = *waiting_;
  Waiting::Extras none;
  Waiting::Extras& extras = waiting.extras ? *waiting.extras : none;
  // The block types declared ahead are few; the lines are read in one pass.
  std::vector<std::string_view> predeclared;
  extras.predeclared.ForEach([&predeclared](std::string_view ALine) { predeclared.push_back(ALine); });
  std::size_t line = 0;
  std::size_t predeclaredLine = 0;
  auto element = waiting.elements.begin();
  const auto startElement = [&] {
    for (; predeclaredLine < element->predeclaredEnd; ++predeclaredLine) typeSection_.Add(predeclared[predeclaredLine]);
  };
  if (element != waiting.elements.end()) startElement();
  waiting.lines.Drain([&](std::string_view ALine) {
    while (line == element->linesEnd) {
      ++element;
      startElement();
    }
    LineSink& sink = element->routine ? static_cast<LineSink&>(routinesSink_) : typeSection_;
    sink.Add(ALine);
    ++line;
  });
  // Elements that wrote no lines may still declare block types ahead.
  for (; element != waiting.elements.end(); ++element) startElement();
  Names(kTypes).AddAll(waiting.lineNames.pointers, waiting.lineNames.all);
  for (const Part part : {kFunctions, kConstants, kProtocols}) {
    Names(part).AddAll(extras.names[part].pointers, extras.names[part].all);
  }
  functions_.Append(std::move(extras.functions));
  classes_.Append(std::move(extras.classes));
  constants_.Append(std::move(extras.constants));
  protocols_.Append(std::move(extras.protocols));
  waiting_.reset();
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
  AddImplementation(AElement, {functions_, classes_, constants_, protocolsSink_, Names(kFunctions), Names(kConstants)});
}

void UnitBuilder::AddImplementation(const TOCElementStruct& AElement, const Implementation& AParts) const {
  if (const auto* function = As<TCProcedureStruct>(AElement)) {
    if (function->HasBinding()) AParts.functions.Add(function->GetImple(AParts.functionNames));
  } else if (const auto* objectiveCClass = As<TOCClassStruct>(AElement)) {
    if (objectiveCClass->DeclaresClass()) AParts.classes.Add(objectiveCClass->GetImple());
  } else if (const auto* constant = As<TOCConstStruct>(AElement)) {
    if (constant->ConstType == "extern") AParts.constants.Add(constant->GetImple(staticLibName_, AParts.constantNames));
  } else if (const auto* protocol = As<TOCProtocolStruct>(AElement)) {
    protocol->WriteImple(AParts.protocols);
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
  if (waiting_) AddWaitingToMain();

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
