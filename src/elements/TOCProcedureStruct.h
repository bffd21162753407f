// An Objective-C method declaration, "+ (type)part:(type)param ...;", as a
// Pascal interface method bound to its selector, plus the event type, event
// member and forwarding body that a protocol's implementing class uses.
#pragma once

#include <string>
#include <string_view>

#include "elements/ElementBase.h"

namespace korvane {

class TOCProcedureStruct final : public TOCCodeLineElementStruct {
 public:
  using TOCCodeLineElementStruct::TOCCodeLineElementStruct;

  void Clear() override;
  void ParseOCCodeLine(std::string ACodeLine) override;
  // A method spread over several lines: parsed as the joined code of its lines.
  void ParseObjectiveCCodeLines(LineList& AObjectiveCCodeLines) override;
  // The same for lines the caller has no further use for: they move into
  // ObjectiveCCodeLines instead of being copied.
  void TakeText(TextLines&& AText, LineRetention ARetention) override;
  // Every further GenerateODCodeLines call adds one more empty line at the end.
  int EmptyLinesPerFurtherCall() const override { return 1; }
  // In an interface block (the owner), "instancetype" is the interface's class.
  std::string InstancetypeName(const std::string& AType) const override;

  // The pieces of the generated lines, appended to a line being built.
  // All selector parts joined without separator.
  void AppendProcedureName(std::string& AText) const;
  // The name the Pascal declaration has: the procedure name, with "_" in
  // front when that is a reserved word; true when it had to be prefixed.
  bool AppendPascalName(std::string& AText) const;
  // "On<name>:TOn<name>;"
  void AppendDeclareEventMember(std::string& ALine) const;
  // "TOn<name>=procedure(...) of object;" or "...=function(...):T of object;"
  void AppendDeclareEventDataType(std::string& ALine, const TypeNames& ANames) const;
  // The argument names of a forwarding call, joined by ",".
  void AppendParamList(std::string& AText) const;
  // "procedure " for void, else "function ".
  std::string GetMethodType() const;
  // The body of T<OwnerName>'s method that calls the event; built once.
  LineList& GetImple();
  // Writes what GetImple would return, without keeping it.
  void WriteImple(LineSink& ASink) const;

  std::string OwnerName;  // set by the protocol's generator; kept by Clear
  LineList Imple;
  std::string ProcedureType;  // "+" or "-"
  std::string ProcedureDataType;
  std::string ProcedureName;
  std::string FirstParamName;
  std::string FirstParamDataType;
  LineList OtherProcedureNames;
  LineList OtherParamNames;
  LineList OtherParamDataTypes;
  bool ProcedureHasEnd = false;
  // The parameters end in ", ...": kept in the parameter list as "{...}".
  bool Variadic = false;
  // Another method of the same Pascal interface has the same name: the
  // declaration says "overload".
  bool Overloaded = false;

 protected:
  // Generation reads the echo of its lines.
  ReadLine GenerationReads() const override { return ReadLine::Echo; }
  bool HasLayout() const override { return true; }
  // Echo, optional [MethodName] attribute and the declaration, then an empty
  // line; only the empty line for a line that gave no method name.
  void WriteLayout(LineSink& ASink) const override;

 private:
  void WriteDeclaration(LineSink& ASink) const;
  void WriteImpleLines(LineSink& ASink) const;
  // The Pascal result type; empty for void.
  std::string TranslatedResultType(const TypeNames& ANames) const;
  // ";" for void, else ":" + the Pascal return type + ";".
  void AppendMethodDataType(std::string& AText, std::string_view ATranslatedResultType) const;
  // "(name:Type;...)", "()" without parameters.
  void AppendDeclareParams(std::string& AText, const TypeNames& ANames) const;
};

void ExtractOCProcedure(std::string ACodeLine, TOCProcedureStruct& AOCProcedureStruct);

}  // namespace korvane
