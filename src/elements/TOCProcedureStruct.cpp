#include "elements/TOCProcedureStruct.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

#include "elements/ElementBlockTypes.h"
#include "elements/PascalParams.h"
#include "lineservices/BracketNameHelpers.h"
#include "lineservices/ConversionState.h"
#include "lineservices/LineClassification.h"
#include "lineservices/TextPrimitives.h"
#include "lineservices/TrailingMacros.h"
#include "lineservices/TypeTranslation.h"

namespace korvane {

namespace {

// Cuts the parenthesised type at the front of ARest (up to the bracket that
// closes the first "("); false when the bracket does not close.
bool CutBracketedType(std::string_view& ARest, std::string& AType, TOCElementStruct& AElement) {
  const int k = FindBracketPairEnd('(', ')', ARest, 1);
  if (k <= 0) return false;
  AType = RemoveAndFixBracketPair(TrimView(CopyView(ARest, 1, k)), AElement);
  ARest = TrimView(CopyView(ARest, k + 1));
  return true;
}

// The text after the first parameter, read part by part from the front. It
// only ever loses text at its front, so every search goes forward from where
// the last one ended and a method with many parts is read in linear time.
class PartsReader {
 public:
  explicit PartsReader(std::string_view AText) : text_(AText) { SkipBlanks(); }

  std::size_t Position() const { return at_; }
  std::string_view Rest() const { return text_.substr(std::min(at_, text_.size())); }
  // Position of the next c in the rest, or npos.
  std::size_t Next(char c) {
    Search& search = searches_[Slot(c)];
    if (search.from > at_ || (search.found != std::string_view::npos && search.found < at_)) {
      search.from = at_;
      search.found = text_.find(c, at_);
    }
    return search.found;
  }
  // Position of the bracket that closes the next "(" of the rest, or npos.
  std::size_t NextBracketPairEnd() {
    const std::size_t open = Next('(');
    if (open == std::string_view::npos) return open;
    if (closing_.empty()) MatchBrackets();
    return closing_[open];
  }
  // The rest up to APos (excluded), trimmed; the rest then starts after APos.
  std::string_view CutBefore(std::size_t APos) {
    const std::string_view piece = TrimView(text_.substr(at_, APos - at_));
    SkipPast(APos);
    return piece;
  }
  void SkipPast(std::size_t APos) {
    at_ = APos + 1;
    SkipBlanks();
  }

 private:
  struct Search {
    std::size_t from = std::string_view::npos;
    std::size_t found = std::string_view::npos;
  };
  static std::size_t Slot(char c) { return c == ':' ? 0 : c == ' ' ? 1 : c == ';' ? 2 : 3; }
  void SkipBlanks() {
    while (at_ < text_.size() && static_cast<unsigned char>(text_[at_]) <= ' ') ++at_;
  }
  // The stack of open brackets lives in the table itself: while a bracket is
  // open, its entry holds the bracket it is nested in.
  void MatchBrackets() {
    constexpr auto npos = std::string_view::npos;
    closing_.assign(text_.size(), npos);
    std::size_t innermost = npos;
    for (std::size_t i = 0; i < text_.size(); ++i) {
      if (text_[i] == '(') {
        closing_[i] = innermost;
        innermost = i;
      } else if (text_[i] == ')' && innermost != npos) {
        const std::size_t outer = closing_[innermost];
        closing_[innermost] = i;
        innermost = outer;
      }
    }
    while (innermost != npos) {  // brackets that never close
      const std::size_t outer = closing_[innermost];
      closing_[innermost] = npos;
      innermost = outer;
    }
  }

  std::string_view text_;
  std::size_t at_ = 0;
  Search searches_[4];
  std::vector<std::size_t> closing_;
};

// The second and later selector parts with their parameters.
void ParseFurtherParts(std::string_view ARest, TOCProcedureStruct& e) {
  constexpr auto npos = std::string_view::npos;
  PartsReader rest(ARest);
  // A part without a name after its type keeps the name of the part before.
  std::string name;
  while (rest.Next(':') != npos) {
    if (rest.Rest().starts_with("DEPRECATED_MSG_ATTRIBUTE")) break;
    const std::size_t colon = rest.Next(':');
    e.OtherProcedureNames.Add(AnsiReplaceStr(rest.CutBefore(colon), "*", ""));

    const std::size_t close = rest.NextBracketPairEnd();
    if (close == npos) continue;
    const std::size_t typeStart = rest.Position();
    std::string type = RemoveAndFixBracketPair(TrimView(ARest.substr(typeStart, close + 1 - typeStart)), e);
    rest.SkipPast(close);
    if (const std::size_t space = rest.Next(' '); space != npos) {
      name = rest.CutBefore(space);
    } else if (const std::size_t end = rest.Next(';'); end != npos) {
      name = rest.CutBefore(end);
    }
    FixPointerName(name, type);
    e.OtherParamDataTypes.Add(std::move(type));
    e.OtherParamNames.Add(name);
  }
}

// A method written without a return type, as older headers do: "+" or "-",
// then a selector part ended by ";" or by ":" and a bracketed parameter type.
bool WithoutReturnType(std::string_view AProcedureType, std::string_view ARest) {
  if (AProcedureType != "-" && AProcedureType != "+") return false;
  if (ARest.empty() || !IsNameChar(ARest.front()) || (ARest.front() >= '0' && ARest.front() <= '9')) return false;
  std::size_t at = 0;
  while (at < ARest.size() && IsNameChar(ARest[at])) ++at;
  const std::string_view after = TrimView(ARest.substr(at));
  return StartsWith(after, ";") || (StartsWith(after, ":") && StartsWith(TrimView(after.substr(1)), "("));
}

// Position of the ", ..." that ends a variadic parameter list: its comma,
// outside any bracket (a block parameter may be variadic itself); npos when
// there is none. AEnd receives the position after the "...".
std::size_t VariadicTail(std::string_view AText, std::size_t& AEnd) {
  constexpr auto npos = std::string_view::npos;
  int depth = 0;
  std::size_t comma = npos;
  for (std::size_t i = 0; i < AText.size(); ++i) {
    const char c = AText[i];
    if (c == '(') ++depth;
    if (c == ')') --depth;
    if (depth != 0) continue;
    if (c == ',') {
      comma = i;
    } else if (AText.substr(i, 3) == "...") {
      if (comma == npos) return npos;
      AEnd = i + 3;
      return comma;
    } else if (static_cast<unsigned char>(c) > ' ') {
      comma = npos;
    }
  }
  return npos;
}

}  // namespace

void ExtractOCProcedure(std::string ACodeLine, TOCProcedureStruct& AOCProcedureStruct) {
  TOCProcedureStruct& e = AOCProcedureStruct;
  const std::string_view codeLine = e.StoreOCCodeLine(std::move(ACodeLine));

  // The rest is read through a view into the line; only the parts kept are copied.
  std::string room;
  std::string_view rest = TrimView(DeclarationCodeView(codeLine, e.Note, room, Declarator::Method));
  if (rest.empty()) return;

  const int typeLength = static_cast<int>(Utf8FirstCharLength(rest));
  e.ProcedureType = Copy(rest, 1, typeLength);
  rest = TrimView(CopyView(rest, typeLength + 1));

  if (WithoutReturnType(e.ProcedureType, rest)) {
    // Without a bracketed return type a method returns an object.
    e.ProcedureDataType = "id";
  } else {
    if (!CutBracketedType(rest, e.ProcedureDataType, e)) return;
    GetDataType(rest, e.ProcedureDataType, ElementBlockTypes(&e));
  }

  // The arguments of a variadic method are no part of its selector, and the
  // bridge has no way to pass them: the ", ..." is read past.
  std::string withoutTail;
  std::size_t tailEnd = 0;
  if (const std::size_t comma = VariadicTail(rest, tailEnd); comma != std::string_view::npos) {
    e.Variadic = true;
    withoutTail.append(rest.substr(0, comma)).append(" ").append(rest.substr(tailEnd));
    rest = withoutTail;
  }

  const int colon = Pos(":", rest);
  const int semicolon = Pos(";", rest);
  e.ProcedureHasEnd = semicolon > 0;
  if (colon == 0) {
    ReadNameBefore(rest, ';', e.ProcedureName, e.ProcedureDataType);
    return;
  }
  ReadNameBefore(rest, ':', e.ProcedureName, e.ProcedureDataType);
  rest = TrimView(CopyView(rest, colon + 1));

  if (!CutBracketedType(rest, e.FirstParamDataType, e)) return;
  GetDataType(rest, e.FirstParamDataType, ElementBlockTypes(&e));

  if (!ReadNameBefore(rest, ' ', e.FirstParamName, e.FirstParamDataType)) {
    ReadNameBefore(rest, ';', e.FirstParamName, e.FirstParamDataType);
    return;
  }
  rest = TrimView(CopyView(rest, Pos(" ", rest) + 1));

  ParseFurtherParts(rest, e);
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
  Variadic = false;
  Overloaded = false;
}

void TOCProcedureStruct::ParseOCCodeLine(std::string ACodeLine) { ExtractOCProcedure(std::move(ACodeLine), *this); }

void TOCProcedureStruct::ParseObjectiveCCodeLines(LineList& AObjectiveCCodeLines) {
  TOCElementStruct::ParseObjectiveCCodeLines(AObjectiveCCodeLines);
  ParseOCCodeLine(JoinCodeParts(AObjectiveCCodeLines));
}

void TOCProcedureStruct::TakeText(TextLines&& AText, LineRetention ARetention) {
  Clear();
  ObjectiveCCodeLines = std::move(AText);
  std::string joined;
  std::size_t size = 0;
  for (const std::string_view line : ObjectiveCCodeLines) size += 1 + line.size();
  joined.reserve(size);
  std::string cut;
  std::string note;
  for (const std::string_view line : ObjectiveCCodeLines) {
    const bool changed = CutAvailabilityMacros(line, cut, note);
    joined.append(" ").append(RemoveNoteOnlyView(changed ? cut : line));
    ARetention.AddNote(NoteLines, std::move(note));
  }
  ParseOCCodeLine(std::move(joined));
}

std::string TOCProcedureStruct::InstancetypeName(const std::string& AType) const {
  return Owner ? Owner->InstancetypeName(AType) : AType;
}

void TOCProcedureStruct::AppendProcedureName(std::string& AText) const {
  AText += ProcedureName;
  for (const auto& part : OtherProcedureNames) AText += part;
}

bool TOCProcedureStruct::AppendPascalName(std::string& AText) const {
  const std::size_t nameAt = AText.size();
  AppendProcedureName(AText);
  // Looked up where it stands, without a copy of the name.
  const bool isKeyword = ConversionState().DelphiKeywords.IndexOf(std::string_view(AText).substr(nameAt)) >= 0;
  if (isKeyword) AText.insert(nameAt, "_");
  return isKeyword;
}

std::string TOCProcedureStruct::GetMethodType() const {
  return ProcedureDataType == "void" ? "procedure " : "function ";
}

std::string TOCProcedureStruct::TranslatedResultType(const TypeNames& ANames) const {
  return ProcedureDataType == "void" ? std::string() : ConvertOCTypeToODType(ProcedureDataType, this, ANames);
}

void TOCProcedureStruct::AppendMethodDataType(std::string& AText, std::string_view ATranslatedResultType) const {
  if (ProcedureDataType == "void") {
    AText += ";";
  } else {
    AText.append(":").append(ATranslatedResultType).append(";");
  }
}

void TOCProcedureStruct::AppendDeclareParams(std::string& AText, const TypeNames& ANames) const {
  AText += "(";
  if (!FirstParamDataType.empty()) {
    AppendPascalParam(AText, FirstParamName, FirstParamDataType, ANames);
    if (!OtherParamNames.Empty()) {
      AText += ";";
      AppendPascalParamList(AText, OtherParamNames, OtherParamDataTypes, ANames);
    }
  }
  AText += Variadic ? "{...})" : ")";
}

void TOCProcedureStruct::AppendParamList(std::string& AText) const {
  if (FirstParamName.empty()) return;
  AText.append(FixDelphiKeywordName(FirstParamName));
  for (const auto& name : OtherParamNames) AText.append(",").append(FixDelphiKeywordName(name));
}

void TOCProcedureStruct::AppendDeclareEventDataType(std::string& ALine, const TypeNames& ANames) const {
  const bool isVoid = ProcedureDataType == "void";
  ALine += "TOn";
  AppendProcedureName(ALine);
  ALine += isVoid ? "=procedure" : "=function";
  AppendDeclareParams(ALine, ANames);
  if (!isVoid) ALine.append(":").append(ConvertOCTypeToODType(ProcedureDataType, nullptr, ANames));
  ALine += " of object;";
}

void TOCProcedureStruct::AppendDeclareEventMember(std::string& ALine) const {
  ALine += "On";
  AppendProcedureName(ALine);
  ALine += ":TOn";
  AppendProcedureName(ALine);
  ALine += ";";
}

LineList& TOCProcedureStruct::GetImple() {
  return MakeOnce(Imple, [this](LineSink& ASink) { WriteImpleLines(ASink); });
}

void TOCProcedureStruct::WriteImple(LineSink& ASink) const {
  WriteMadeOnce(ASink, Imple, [this](LineSink& ATarget) { WriteImpleLines(ATarget); });
}

void TOCProcedureStruct::WriteImpleLines(LineSink& ASink) const {
  // The result type is translated before the parameters: that order decides
  // the order of the pointer types the unit declares.
  const std::string resultType = TranslatedResultType(ASink.Names());
  std::string line = ASink.LineBuffer();
  line.append(GetMethodType()).append(" T").append(OwnerName).append(".");
  AppendPascalName(line);
  AppendDeclareParams(line, ASink.Names());
  AppendMethodDataType(line, resultType);
  ASink.Add(std::move(line));
  ASink.Add("begin");
  line = ASink.LineBuffer();
  line.append("\tif Assigned(On");
  AppendProcedureName(line);
  line.append(") then");
  ASink.Add(std::move(line));
  ASink.Add("\tbegin");
  line = ASink.LineBuffer();
  line.append(ProcedureDataType == "void" ? "\t\tOn" : "\t\tResult:=On");
  AppendProcedureName(line);
  line.append("(");
  AppendParamList(line);
  line.append(");");
  ASink.Add(std::move(line));
  ASink.Add("\tend;");
  ASink.Add("end;");
}

void TOCProcedureStruct::WriteDeclaration(LineSink& ASink) const {
  CommentObjectiveCCodeLinesToODCodeLines(ASink);
  if (!OtherProcedureNames.Empty()) {
    std::string selector = ASink.LineBuffer();
    selector.append("[MethodName('").append(ProcedureName).append(":");
    for (const auto& part : OtherProcedureNames) selector.append(part).append(":");
    selector += "')]";
    ASink.Add(std::move(selector));
  }
  // The declaration is built in one string, its name first.
  std::string line = ASink.LineBuffer();
  line += GetMethodType();
  // A renamed one-part name needs the selector mark a longer one already has;
  // its selector has a colon only when it takes an argument.
  if (AppendPascalName(line) && OtherProcedureNames.Empty()) {
    ASink.Add("[MethodName('", ProcedureName, FirstParamDataType.empty() ? "')]" : ":')]");
  }
  // The result type is translated before the parameters (see WriteImpleLines).
  const std::string resultType = TranslatedResultType(ASink.Names());
  if (!FirstParamDataType.empty()) AppendDeclareParams(line, ASink.Names());
  AppendMethodDataType(line, resultType);
  line += Overloaded ? "cdecl;overload;" : "cdecl;";
  ASink.Add(std::move(line));
}

void TOCProcedureStruct::WriteLayout(LineSink& ASink) const {
  if (!ProcedureName.empty()) WriteDeclaration(ASink);
  ASink.Add("");
}

}  // namespace korvane
