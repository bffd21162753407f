// TOCHeaderFile::GetUnitCodeLines: a parsed header laid out as a complete
// unit for the iOS bridge.
#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <utility>

#include "elements/TCProcedureStruct.h"
#include "elements/TOCClassStruct.h"
#include "elements/TOCConstStruct.h"
#include "elements/TOCImportHeaderStruct.h"
#include "elements/TOCProtocolStruct.h"
#include "headerconversion/TOCHeaderFile.h"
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

template <typename Element>
Element* As(const std::unique_ptr<TOCElementStruct>& AElement) {
  return dynamic_cast<Element*>(AElement.get());
}

void AddAll(LineList& ALines, std::initializer_list<std::string_view> ATexts) {
  for (const auto text : ATexts) ALines.Add(std::string(text));
}

// "\t//declare pointer", "\tid=Pointer;", one line per pointer type the
// generated lines asked for, and an empty line.
LineList PointerDeclarations() {
  LineList lines;
  lines.Add("\t//declare pointer");
  lines.Add("\tid=Pointer;");
  for (const auto& pointer : ConversionState().ParsedPointerDataTypes) {
    const std::string target = Copy(pointer, 2);
    lines.Add("\t" + pointer + "=Pointer;//" + pointer + "=Pointer of " + target + "; ILocalObject(" +
              target + ").GetObjectID");
  }
  lines.Add("");
  return lines;
}

}  // namespace

LineList& TOCHeaderFile::GetUnitCodeLines(const std::string& AUnitName, const std::string& AStaticLibName,
                                          const std::string& AUnitNamePrefix,
                                          const std::string& AUnitNameSuffix) {
  TConversionState& state = ConversionState();
  state.StaticLibraryName = AStaticLibName;
  state.UnitNamePrefix = AUnitNamePrefix;
  state.UnitNameBackfix = AUnitNameSuffix;
  if (!ODCodeLines.Empty()) return ODCodeLines;

  const ElementList& elements = OCElementStructList;
  std::size_t importHeaderIndex = 0;
  while (importHeaderIndex < elements.size() && !As<TOCImportHeaderStruct>(elements[importHeaderIndex])) {
    ++importHeaderIndex;
  }
  const bool hasImportHeader = importHeaderIndex < elements.size();
  if (!hasImportHeader) importHeaderIndex = 0;

  // What stands before the first import (as a rule the header's opening
  // comment) goes above the unit head and nowhere else.
  for (std::size_t i = 0; i < importHeaderIndex; ++i) ODCodeLines.AddStrings(elements[i]->GenerateODCodeLines());
  const auto mainElements = std::span(elements).subspan(importHeaderIndex);

  ODCodeLines.Add("unit " + state.UnitNamePrefix + AUnitName + state.UnitNameBackfix + ";");
  AddAll(ODCodeLines, {"", "interface", "", "{$IFDEF IOS}", "uses"});
  for (const auto& element : mainElements) {
    if (As<TOCImportHeaderStruct>(element)) ODCodeLines.AddStrings(element->GenerateODCodeLines());
  }
  for (const auto& [lookedFor, added] : kFixedUses) {
    if (ODCodeLines.IndexOf(lookedFor) < 0) ODCodeLines.Add(std::string(added));
  }
  AddAll(ODCodeLines, {"\tSysUtils,Types,FMX.Types,Classes;", "", "type"});

  // Everything after "type" is gathered apart: the pointer declarations that
  // stand right after "type" are known only once every element has generated.
  LineList rest;
  for (const auto& element : mainElements) {
    if (As<TOCImportHeaderStruct>(element)) continue;
    for (const auto& line : element->PreDatatypeDeclareStringList) rest.Add(Const_Tab_Char + line);
    for (const auto& line : element->GenerateODCodeLines()) rest.Add(Const_Tab_Char + line);
  }
  AddAll(rest, {"{$ENDIF}", "", "implementation", "", "{$IFDEF IOS}"});
  for (const auto& element : mainElements) {
    if (const auto* function = As<TCProcedureStruct>(element)) rest.Add(function->GetImple());
  }
  AddAll(rest, {"", "{$O-}"});
  for (const auto& element : mainElements) {
    if (const auto* objectiveCClass = As<TOCClassStruct>(element)) rest.Add(objectiveCClass->GetImple());
  }
  AddAll(rest, {"{$O+}", ""});
  for (const auto& element : mainElements) {
    const auto* constant = As<TOCConstStruct>(element);
    if (constant && constant->ConstType == "extern") rest.Add(constant->GetImple(AStaticLibName));
  }
  rest.Add("");
  for (const auto& element : mainElements) {
    if (auto* protocol = As<TOCProtocolStruct>(element)) rest.AddStrings(protocol->GetImple());
  }
  rest.Add("");
  AddAll(rest, {"{$ENDIF}", "", "end.", ""});

  ODCodeLines.AddStrings(PointerDeclarations());
  ODCodeLines.AddStrings(std::move(rest));
  return ODCodeLines;
}

}  // namespace korvane
