#include "elements/TOCProcedureStruct.h"

#include "lineservices/BracketNameHelpers.h"
#include "lineservices/ConversionState.h"
#include "lineservices/LineClassification.h"
#include "lineservices/TextPrimitives.h"
#include "lineservices/TypeTranslation.h"

namespace korvane {

namespace {

// Byte length of the first UTF-8 character of a non-empty text.
int FirstCharLength(const std::string& AText) {
  std::size_t n = 1;
  while (n < AText.size() && (static_cast<unsigned char>(AText[n]) & 0xC0u) == 0x80u) ++n;
  return static_cast<int>(n);
}

// Cuts the parenthesised type at the front of ARest (up to the bracket that
// closes the first "("); false when the bracket does not close.
bool CutBracketedType(std::string& ARest, std::string& AType, TOCElementStruct& AElement) {
  const int k = FindBracketPairEnd('(', ')', ARest, 1);
  if (k <= 0) return false;
  AType = RemoveAndFixBracketPair(Trim(Copy(ARest, 1, k)), AElement);
  ARest = Trim(Copy(ARest, k + 1));
  return true;
}

}  // namespace

void ExtractOCProcedure(const std::string& ACodeLine, TOCProcedureStruct& AOCProcedureStruct) {
  TOCProcedureStruct& e = AOCProcedureStruct;
  e.Clear();
  e.OCCodeLine = ACodeLine;
  e.ObjectiveCCodeLines.Add(ACodeLine);

  std::string rest = Trim(RemoveNote(Trim(ACodeLine), e.Note));
  if (rest.empty()) return;

  const int typeLength = FirstCharLength(rest);
  e.ProcedureType = Copy(rest, 1, typeLength);
  rest = Trim(Copy(rest, typeLength + 1));

  if (!CutBracketedType(rest, e.ProcedureDataType, e)) return;
  GetDataType(rest, e.ProcedureDataType, &e, true);

  const int colon = Pos(":", rest);
  const int semicolon = Pos(";", rest);
  e.ProcedureHasEnd = semicolon > 0;
  if (colon == 0) {
    if (semicolon > 0) {
      e.ProcedureName = Trim(Copy(rest, 1, semicolon - 1));
      FixPointerName(e.ProcedureName, e.ProcedureDataType);
    }
    return;
  }
  e.ProcedureName = Trim(Copy(rest, 1, colon - 1));
  FixPointerName(e.ProcedureName, e.ProcedureDataType);
  rest = Trim(Copy(rest, colon + 1));

  if (!CutBracketedType(rest, e.FirstParamDataType, e)) return;
  GetDataType(rest, e.FirstParamDataType, &e, true);

  if (const int space = Pos(" ", rest); space > 0) {
    e.FirstParamName = Trim(Copy(rest, 1, space - 1));
    FixPointerName(e.FirstParamName, e.FirstParamDataType);
    rest = Trim(Copy(rest, space + 1));
  } else {
    const int end = Pos(";", rest);
    if (end > 0) e.FirstParamName = Trim(Copy(rest, 1, end - 1));
    FixPointerName(e.FirstParamName, e.FirstParamDataType);
    return;
  }

  // A part without a name after its type keeps the name of the part before.
  std::string name;
  while (Contains(rest, ":")) {
    if (StartsWith(rest, "DEPRECATED_MSG_ATTRIBUTE")) break;
    const int c = Pos(":", rest);
    e.OtherProcedureNames.Add(AnsiReplaceStr(Trim(Copy(rest, 1, c - 1)), "*", ""));
    rest = Trim(Copy(rest, c + 1));

    std::string type;
    if (!CutBracketedType(rest, type, e)) continue;
    if (const int space = Pos(" ", rest); space > 0) {
      name = Trim(Copy(rest, 1, space - 1));
      rest = Trim(Copy(rest, space + 1));
    } else if (const int end = Pos(";", rest); end > 0) {
      name = Trim(Copy(rest, 1, end - 1));
      rest = Trim(Copy(rest, end + 1));
    }
    FixPointerName(name, type);
    e.OtherParamDataTypes.Add(std::move(type));
    e.OtherParamNames.Add(name);
  }
}

void TOCProcedureStruct::Clear() {
  TOCCodeLineElementStruct::Clear();
  Imple.Clear();
  ProcedureHasEnd = false;
  ProcedureType.clear();
  ProcedureDataType.clear();
  ProcedureName.clear();
  FirstParamName.clear();
  FirstParamDataType.clear();
  OtherProcedureNames.Clear();
  OtherParamNames.Clear();
  OtherParamDataTypes.Clear();
}

void TOCProcedureStruct::ParseOCCodeLine(const std::string& ACodeLine) { ExtractOCProcedure(ACodeLine, *this); }

void TOCProcedureStruct::ParseObjectiveCCodeLines(LineList& AObjectiveCCodeLines) {
  TOCElementStruct::ParseObjectiveCCodeLines(AObjectiveCCodeLines);
  ParseOCCodeLine(JoinCodeParts(AObjectiveCCodeLines));
}

std::string TOCProcedureStruct::InstancetypeName(const std::string& AType) const {
  return Owner ? Owner->InstancetypeName(AType) : AType;
}

std::string TOCProcedureStruct::GetProcedureName() const {
  std::string name = ProcedureName;
  for (const auto& part : OtherProcedureNames) name += part;
  return name;
}

std::string TOCProcedureStruct::GetMethodType() const {
  return ProcedureDataType == "void" ? "procedure " : "function ";
}

std::string TOCProcedureStruct::GetMethodDataType() const {
  if (ProcedureDataType == "void") return ";";
  return ":" + ConvertOCTypeToODType(ProcedureDataType, this) + ";";
}

std::string TOCProcedureStruct::GetDeclareParamsStr() const {
  std::string params = "(";
  if (!FirstParamDataType.empty()) {
    params += FixDelphiKeywordName(FirstParamName) + ":" + ConvertOCTypeToODType(FirstParamDataType, nullptr);
    for (int i = 0; i < OtherParamNames.Count(); ++i) {
      params += ";" + FixDelphiKeywordName(OtherParamNames[i]) + ":" +
                ConvertOCTypeToODType(OtherParamDataTypes[i], nullptr);
    }
  }
  return params + ")";
}

std::string TOCProcedureStruct::GetParamListStr() const {
  if (FirstParamName.empty()) return {};
  std::string list = FixDelphiKeywordName(FirstParamName);
  for (const auto& name : OtherParamNames) list += "," + FixDelphiKeywordName(name);
  return list;
}

std::string TOCProcedureStruct::GetDeclareEventDataType() const {
  const bool isVoid = ProcedureDataType == "void";
  std::string line = "TOn" + GetProcedureName() + "=" + (isVoid ? "procedure" : "function") + GetDeclareParamsStr();
  if (!isVoid) line += ":" + ConvertOCTypeToODType(ProcedureDataType, nullptr);
  return line + " of object;";
}

std::string TOCProcedureStruct::GetDeclareEventMember() const {
  const std::string name = GetProcedureName();
  return "On" + name + ":" + "TOn" + name + ";";
}

LineList& TOCProcedureStruct::GetImple() {
  if (!Imple.Empty()) return Imple;
  const std::string name = GetProcedureName();
  Imple.Add(GetMethodType() + " T" + OwnerName + "." + name + GetDeclareParamsStr() + GetMethodDataType());
  Imple.Add("begin");
  Imple.Add("\tif Assigned(On" + name + ") then");
  Imple.Add("\tbegin");
  const std::string call = "On" + name + "(" + GetParamListStr() + ");";
  Imple.Add(ProcedureDataType == "void" ? "\t\t" + call : "\t\tResult:=" + call);
  Imple.Add("\tend;");
  Imple.Add("end;");
  return Imple;
}

LineList& TOCProcedureStruct::GenerateODCodeLines() {
  if (ODCodeLine.empty() && !ProcedureName.empty()) {
    ODCodeLines.Clear();
    CommentObjectiveCCodeLinesToODCodeLines(ODCodeLines);
    if (!OtherProcedureNames.Empty()) {
      std::string selector = ProcedureName + ":";
      for (const auto& part : OtherProcedureNames) selector += part + ":";
      ODCodeLines.Add("[MethodName('" + selector + "')]");
    } else if (ConversionState().DelphiKeywords.IndexOf(ProcedureName) >= 0) {
      ODCodeLines.Add("[MethodName('" + ProcedureName + ":" + "')]");
    }
    ODCodeLines.Add(GetMethodType() + FixDelphiKeywordName(GetProcedureName()) +
                    (FirstParamDataType.empty() ? "" : GetDeclareParamsStr()) + GetMethodDataType() + "cdecl;");
    ODCodeLine = ODCodeLines.CommaText();
  }
  ODCodeLines.Add("");
  return ODCodeLines;
}

}  // namespace korvane
