// A C block type met inside another type, such as `void (^handler)(BOOL ok)`:
// declared as a named method-pointer type ahead of its users.
#pragma once

#include <string>
#include <string_view>

#include "elements/ElementBase.h"

namespace korvane {

class TCEventStruct : public TOCCodeLineElementStruct {
 public:
  using TOCCodeLineElementStruct::TOCCodeLineElementStruct;

  void Clear() override;
  void ParseOCCodeLine(std::string ACodeLine) override;
  void ParseObjectiveCCodeLines(LineList& AObjectiveCCodeLines) override;

  // The one-line declaration: "T<name>Event=procedure (...) of object;".
  std::string GetODCodeLine(const TypeNames& ANames) const;
  // Writes "T<name>Event" into AResult when the block has a name.
  void GetTypeName(std::string& AResult) const;

  std::string ProcedureDataType;
  std::string ProcedureName;
  LineList ParamNames;
  LineList ParamDataTypes;

 protected:
  bool HasLayout() const override { return !ProcedureName.empty(); }
  void WriteLayout(LineSink& ASink) const override;
};

// The name written in a block declarator such as "(^handler)(BOOL ok)": the
// text between "^" and the first ")", without "_Nullable"; empty for "(^)".
std::string BlockDeclaratorName(std::string_view ADeclarator);

// Parses "<return type> <declarator>" into the element; neither clears the
// element nor records the line. ADepth is the block's nesting depth among
// block types, which bounds the blocks its parameters declare in turn.
void ExtractCEvent(const std::string& ACodeLine, TCEventStruct& ACEventStruct, int ADepth = 0);

}  // namespace korvane
