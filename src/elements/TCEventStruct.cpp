/*
 * Parses a C block type into a return type, a name and parallel parameter lists, and writes it as
 * a Pascal method-pointer type. ExtractCEvent does the parse, both for a single line and for the
 * echo lines joined into one. GetODCodeLine and GetTypeName build the declaration and its name
 * from the parsed fields, and WriteLayout writes the C lines as comments before the declaration.
 */
#include "elements/TCEventStruct.h"

#include "elements/PascalParams.h"
#include "elements/TCProcedureStruct.h"
#include "lineservices/BracketNameHelpers.h"
#include "lineservices/KeywordTypes.h"
#include "lineservices/LineClassification.h"
#include "lineservices/TextPrimitives.h"
#include "lineservices/TypeTranslation.h"

namespace korvane {

std::string BlockDeclaratorName(std::string_view ADeclarator) {
  const int caret = Pos("^", ADeclarator);
  const int close = Pos(")", ADeclarator);
  // Pos counts from 1 and gives 0 when absent; for "(^handler)(BOOL ok)" caret is 2 and close is
  // 10, so 7 characters from position 3 give "handler".
  if (caret == 0 || close == 0) return {};
  return Trim(AnsiReplaceStr(TrimView(CopyView(ADeclarator, caret + 1, close - caret - 1)), "_Nullable", ""));
}

void ExtractCEvent(const std::string& ACodeLine, TCEventStruct& ACEventStruct, int ADepth) {
  std::string_view t = TrimView(ACodeLine);
  const int space = TypeWordEnd(t);
  // Without an end to the type word there is no return type, and the element is left unchanged.
  if (space == 0) return;
  ACEventStruct.ProcedureDataType = Trim(CopyView(t, 1, space - 1));
  t = TrimView(CopyView(t, space + 1));
  GetDataType(t, ACEventStruct.ProcedureDataType);

  const int close = Pos(")", t);
  // Without "^" or ")" there is no block declarator; the return type read above stays set.
  if (Pos("^", t) == 0 || close == 0) return;
  ACEventStruct.ProcedureName = BlockDeclaratorName(t);
  t = TrimView(CopyView(t, close + 1));
  ExtractCProcedurePararmList(t, ACEventStruct.ParamNames, ACEventStruct.ParamDataTypes,
                              &ACEventStruct, ADepth);

  // A block without a name, as in "(^)(...)", is named after its parameters' Pascal types, each
  // followed by "_"; without parameters it is named "Void".
  if (!ACEventStruct.ProcedureName.empty()) return;
  if (ACEventStruct.ParamDataTypes.Empty()) {
    ACEventStruct.ProcedureName = "Void";
    return;
  }
  for (const auto& type : ACEventStruct.ParamDataTypes) {
    std::string x = ConvertOCTypeToODType(type, nullptr, ParsedTypeNames());
    const int open = Pos("{", x);
    const int end = Pos("}", x);
    // Cuts the first brace comment that the translation put into the type, so that it stays out of
    // the name.
    if (open > 0 && end > open) x = Copy(x, 1, open - 1) + Copy(x, end + 1);
    ACEventStruct.ProcedureName += x + "_";
  }
}

void TCEventStruct::Clear() {
  TOCCodeLineElementStruct::Clear();
  ProcedureDataType.clear();
  ProcedureName.clear();
  ParamNames.Clear();
  ParamDataTypes.Clear();
}

void TCEventStruct::ParseOCCodeLine(std::string ACodeLine) { ExtractCEvent(ACodeLine, *this); }

void TCEventStruct::ParseObjectiveCCodeLines(LineList& AObjectiveCCodeLines) {
  TOCElementStruct::ParseObjectiveCCodeLines(AObjectiveCCodeLines);
  ParseOCCodeLine(JoinCodeParts(AObjectiveCCodeLines));
}

std::string TCEventStruct::GetODCodeLine(const TypeNames& ANames) const {
  std::string line;
  // A "void" result gives a procedure without a result type; any other result gives a function.
  const bool isVoid = ProcedureDataType == "void";
  line.append("T").append(ProcedureName).append("Event=").append(isVoid ? "procedure " : "function ").append("(");
  AppendPascalParamList(line, ParamNames, ParamDataTypes, ANames);
  line += ")";
  if (!isVoid) line.append(":").append(ConvertOCTypeToODType(ProcedureDataType, nullptr, ANames));
  line += " of object;";
  return line;
}

void TCEventStruct::GetTypeName(std::string& AResult) const {
  if (!ProcedureName.empty()) AResult = "T" + ProcedureName + "Event";
}

void TCEventStruct::WriteLayout(LineSink& ASink) const {
  CommentObjectiveCCodeLinesToODCodeLines(ASink);
  ASink.Add(GetODCodeLine(ASink.Names()));
}

}  // namespace korvane
