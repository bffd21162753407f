#include "elements/TCProcedureStruct.h"

#include <algorithm>

#include "elements/ElementBlockTypes.h"
#include "elements/PascalParams.h"
#include "elements/TCEventStruct.h"
#include "lineservices/BracketNameHelpers.h"
#include "lineservices/ConversionState.h"
#include "lineservices/KeywordTypes.h"
#include "lineservices/LineClassification.h"
#include "lineservices/TextPrimitives.h"
#include "lineservices/TrailingMacros.h"
#include "lineservices/TypeTranslation.h"

namespace korvane {

namespace {

// Macro calls before the result type, as in `NS_SWIFT_NAME(stop) void Stop(void);`:
// the echo keeps them, the parse reads past them to the type and the name.
std::string_view SkipLeadingMacroCalls(std::string_view AText) {
  for (;;) {
    std::size_t end = 0;
    while (end < AText.size() && IsNameChar(AText[end])) ++end;
    const std::string_view word = AText.substr(0, end);
    if (!IsUpperCaseWord(word) && !StartsWith(word, "__")) return AText;
    const std::string_view call = TrimView(AText.substr(end));
    if (!StartsWith(call, "(")) return AText;
    const int close = GetOuterestEndSign(call, 1);
    if (close == -1) return AText;
    const std::string_view after = TrimView(call.substr(static_cast<std::size_t>(close)));
    if (after.empty() || !IsNameChar(after.front())) return AText;
    AText = after;
  }
}

}  // namespace

void ExtractCProcedure(std::string ACodeLine, TCProcedureStruct& ACProcedureStruct) {
  TCProcedureStruct& e = ACProcedureStruct;
  const std::string_view codeLine = e.StoreOCCodeLine(std::move(ACodeLine));

  std::string room;
  std::string_view t = DeclarationCodeView(codeLine, e.Note, room);
  if (t.empty()) return;

  // A body ends the declaration where it closes, on this line or a later one.
  bool bodyCloses = false;
  if (const int brace = Pos("{", t); brace > 0) {
    e.HasBody = true;
    const std::string_view body = CopyView(t, brace);
    bodyCloses = std::ranges::count(body, '{') <= std::ranges::count(body, '}');
    e.AnsiCProcedureHasEnd = bodyCloses;
    e.Note = Concat(body, e.Note);
    t = CopyView(t, 1, brace - 1);
  }

  t = SkipLeadingMacroCalls(t);
  // A prefix word (an export macro) stands before the return type only when a
  // second space comes before the parameter list opens; a return type of
  // several words ("unsigned int") counts as one word.
  const int s1 = SeveralWordTypeLength(t) > 0 ? 0 : Pos(" ", t);
  const int typeEnd = s1 > 0 ? TypeWordEnd(CopyView(t, s1 + 1)) : 0;
  const int s2 = typeEnd > 0 ? s1 + typeEnd : 0;
  int paren = Pos("(", t);
  if (paren == 0) paren = static_cast<int>(t.size());
  if (s2 > 0 && s2 < paren) {
    e.ProcedureType = Copy(t, 1, s1 - 1);
    t = TrimView(CopyView(t, s1 + 1));
  }

  // A result type and a name stand before the "(" of a function; a macro
  // call such as DEFINE_BLOCK_TYPE(Name, void, BOOL); has one word there and
  // is only echoed, up to its ";".
  const int d = TypeWordEnd(t);
  const int open = Pos("(", t);
  if (d == 0 || (open > 0 && d > open)) {
    e.AnsiCProcedureHasEnd = Contains(t, ";") || bodyCloses;
    return;
  }
  e.ProcedureDataType =
      AnsiReplaceStr(AnsiReplaceStr(TrimView(CopyView(t, 1, d - 1)), ")", ""), "(", "");
  t = TrimView(CopyView(t, d + 1));
  GetDataType(t, e.ProcedureDataType, ElementBlockTypes(&e));

  const int a = Pos("(", t);
  const int f = Pos(";", t);
  e.AnsiCProcedureHasEnd = f > 0 || bodyCloses;
  if (ReadNameBefore(t, '(', e.ProcedureName, e.ProcedureDataType)) {
    e.Variadic = ExtractCProcedurePararmList(TrimView(CopyView(t, a)), e.ParamNames, e.ParamDataTypes, &e);
  } else {
    ReadNameBefore(t, ';', e.ProcedureName, e.ProcedureDataType);
  }
}

bool ExtractCProcedurePararmList(std::string_view ATrimedCodeLine, LineList& AParamNames,
                                 LineList& AParamDataTypes, TOCElementStruct* AOCElementStruct,
                                 int ABlockDepth) {
  const int k = FindBracketPairEnd('(', ')', ATrimedCodeLine, 1);
  if (k <= 0) return false;
  // The rest of the list is a view that moves forward parameter by parameter,
  // so a long list is read in one pass instead of being copied per parameter.
  const std::size_t open = Utf8FirstCharLength(ATrimedCodeLine);  // the "(", or a whole character in its place
  std::string_view s = TrimView(ATrimedCodeLine.substr(open, static_cast<std::size_t>(k) - 1 - open));
  // Text after the last comma that still holds spaces is read again as one
  // more parameter per word, each named by the whole remaining text. Real
  // lists have a word or two there; past this many passes the words would
  // only multiply the same text, so the reading stops.
  constexpr int kMaxTailPasses = 16;
  int tailPasses = 0;
  while (tailPasses < kMaxTailPasses) {
    // A qualifier before the type changes nothing Pascal declares.
    while (StartsWith(s, "const ") || StartsWith(s, "volatile ")) s = TrimView(s.substr(s.find(' ')));
    const std::size_t space = s.find(' ', SeveralWordTypeLength(s));
    if (space == std::string_view::npos) break;
    std::string type = Trim(s.substr(0, space + 1));
    s = TrimView(s.substr(space + 1));
    const std::string_view declarator = s;
    GetDataType(s, type, ElementBlockTypes(AOCElementStruct), ABlockDepth);
    std::string name;
    if (const std::size_t comma = s.find(','); comma != std::string_view::npos) {
      name = Trim(s.substr(0, comma));
      s = TrimView(s.substr(comma + 1));
    } else {
      name = Trim(s);
      ++tailPasses;
    }
    // A block parameter is named inside its declarator, "(^handler)(...)".
    if (name.empty() && StartsWith(declarator, "(")) name = BlockDeclaratorName(declarator);
    FixPointerName(name, type);
    AParamNames.Add(std::move(name));
    AParamDataTypes.Add(std::move(type));
  }
  return s == "...";
}

void TCProcedureStruct::Clear() {
  TOCCodeLineElementStruct::Clear();
  ProcedureType.clear();
  ProcedureDataType.clear();
  ProcedureName.clear();
  ParamNames.Clear();
  ParamDataTypes.Clear();
  AnsiCProcedureHasEnd = false;
  HasBody = false;
  Variadic = false;
}

void TCProcedureStruct::ParseOCCodeLine(std::string ACodeLine) { ExtractCProcedure(std::move(ACodeLine), *this); }

void TCProcedureStruct::ReadBlock() { ParseOCCodeLine(JoinCutCodeParts(ObjectiveCCodeLines.Count())); }

std::string TCProcedureStruct::GetODCodeLine(const TypeNames& ANames) const {
  std::string line;
  const bool isVoid = ProcedureDataType == "void";
  line.append("{").append(ProcedureType).append("} ").append(isVoid ? "procedure " : "function ");
  line.append(ProcedureName).append("(");
  AppendPascalParamList(line, ParamNames, ParamDataTypes, ANames);
  line += Variadic ? "{...})" : ")";
  if (isVoid) {
    line += ";";
  } else {
    line.append(":").append(ConvertOCTypeToODType(ProcedureDataType, nullptr, ANames)).append(";");
  }
  line += Variadic ? "cdecl;varargs;" : "cdecl;";
  return line;
}

std::string TCProcedureStruct::GetImple(const TypeNames& ANames) const {
  std::string line = GetODCodeLine(ANames);
  line.append("external ").append(ConversionState().StaticLibraryName).append(" name _PU + '");
  line.append(ProcedureName).append("';");
  return line;
}

void TCProcedureStruct::WriteLayout(LineSink& ASink) const {
  CommentObjectiveCCodeLinesToODCodeLines(ASink);
  // Without a name there is nothing to declare, and nothing to bind for a
  // function defined here; the header lines are still echoed.
  if (ProcedureName.empty() || !HasBinding()) return;
  ASink.Add(GetODCodeLine(ASink.Names()));
}

}  // namespace korvane
