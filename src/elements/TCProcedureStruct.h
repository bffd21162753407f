// A plain C function declaration, bound to the static library.
#pragma once

#include <string>

#include "elements/ElementBase.h"

namespace korvane {

class TCProcedureStruct final : public TOCEchoedBlockStruct {
 public:
  using TOCEchoedBlockStruct::TOCEchoedBlockStruct;

  void Clear() override;
  void ParseOCCodeLine(std::string ACodeLine) override;

  // The one-line Pascal declaration.
  std::string GetODCodeLine(const TypeNames& ANames) const;
  // The implementation-section line binding the function to the library.
  std::string GetImple(const TypeNames& ANames) const;
  // Whether the library holds the function: one defined here, with its body
  // (an inline function), has no symbol there and is only echoed.
  bool HasBinding() const { return !HasBody && !ProcedureName.empty(); }

  std::string ProcedureType;      // the word before the return type
  std::string ProcedureDataType;  // the C return type, stars gathered
  std::string ProcedureName;
  LineList ParamNames;
  LineList ParamDataTypes;
  bool AnsiCProcedureHasEnd = false;
  bool HasBody = false;
  // The parameters end in ", ...".
  bool Variadic = false;

 protected:
  bool HasLayout() const override { return true; }
  void WriteLayout(LineSink& ASink) const override;
  // The declaration as the joined code of the block's lines.
  void ReadBlock() override;
};

void ExtractCProcedure(std::string ACodeLine, TCProcedureStruct& ACProcedureStruct);

// Parses the bracketed C parameter list at the front of ATrimedCodeLine into
// names and types; block types are declared on behalf of AOCElementStruct.
// True when the list ends in "..." (which is no parameter). ABlockDepth is the
// nesting depth among block types the list is read at.
bool ExtractCProcedurePararmList(std::string_view ATrimedCodeLine, LineList& AParamNames,
                                 LineList& AParamDataTypes, TOCElementStruct* AOCElementStruct,
                                 int ABlockDepth = 0);

}  // namespace korvane
