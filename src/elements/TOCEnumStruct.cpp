#include "elements/TOCEnumStruct.h"

#include <array>
#include <string_view>
#include <utility>

#include "elements/BracedHead.h"
#include "lineservices/ConversionState.h"
#include "lineservices/LineClassification.h"
#include "lineservices/TextPrimitives.h"
#include "lineservices/TrailingMacros.h"

namespace korvane {

namespace {

// Line `i` of a block; a block handed over as input lines can be read one
// line past its end, a gathered one must not raise there either.
std::string LineAt(const LineList& ALines, int i) { return i < ALines.Count() ? ALines[i] : ""; }

std::size_t CharCount(std::string_view s) {
  std::size_t count = 0;
  for (const char c : s) count += (static_cast<unsigned char>(c) & 0xC0u) != 0x80u;
  return count;
}

// The shared beginning of two value lines, cut at a whole character.
std::string SharedBeginning(const std::string& A, const std::string& B) {
  std::size_t n = 0;
  while (n < A.size() && n < B.size() && A[n] == B[n]) ++n;
  return A.substr(0, Utf8SafePrefixLength(A, n));
}

// Comments out the first comma of the last line that holds code, so the
// enumerated type does not end in a comma.
void CommentOutLastComma(LineList& AValues) {
  for (int i = AValues.Count() - 1; i >= 0; --i) {
    const std::string_view code = RemoveNoteOnlyView(AValues[i]);
    if (TrimView(code).empty()) continue;
    if (const int comma = Pos(",", code); comma > 0) {
      const std::string& line = AValues[i];
      AValues.Set(i, Copy(line, 1, comma - 1) + "//" + Copy(line, comma));
    }
    return;
  }
}

// A value line with its C operators in Pascal; most lines hold none and are
// written as they are.
void WritePascalValueLine(LineSink& ASink, const std::string& ALine) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kOperators = {{
      {"0x", "$"}, {"<<", " shl "}, {">>", " shr "}, {"&", " and "}, {"|", " or "}}};
  const std::string* line = &ALine;
  std::string rewritten;
  for (const auto& [from, to] : kOperators) {
    if (!Contains(*line, from)) continue;
    rewritten = AnsiReplaceStr(*line, from, to);
    line = &rewritten;
  }
  if (line == &ALine) {
    ASink.Add(ALine);
  } else {
    ASink.Add(std::move(rewritten));
  }
}

}  // namespace

void ExtractOCEnum(std::string ACodeLine, TOCEnumStruct& AOCEnumStruct) {
  TOCEnumStruct& e = AOCEnumStruct;
  e.TOCCodeLineElementStruct::ParseOCCodeLine(std::move(ACodeLine));
  const std::string& codeLine = e.OCCodeLine;

  const std::string t = RemoveNote(TrimView(codeLine), e.Note);
  if (t.empty()) return;

  if (ReadBracedHead(t, e.EnumHasEnd, e.EnumTypeName, e.EnumValueList)) return;
  const int comma = Pos(",", t);
  const int leftParen = Pos("(", t);
  const int rightParen = Pos(")", t);
  const int colon = Pos(":", t);
  const int enumWord = Pos("enum", t);
  if (leftParen > 0 && rightParen > 0) {
    // NS_ENUM(Type, Name): the macro's arguments stay visible as a comment.
    e.EnumValueList.Add("//" + Copy(t, leftParen));
    e.EnumTypeName = Trim(CopyView(t, comma + 1, rightParen - comma - 1));
  } else if (colon > 0) {
    e.EnumTypeName = Trim(CopyView(t, enumWord + 5, colon - enumWord - 5));
  }
}

void TOCEnumStruct::Clear() {
  TOCCodeLineElementStruct::Clear();
  EnumTypeName.clear();
  EnumValueList.Clear();
}

void TOCEnumStruct::ParseOCCodeLine(std::string ACodeLine) { ExtractOCEnum(std::move(ACodeLine), *this); }

void TOCEnumStruct::ParseObjectiveCCodeLines(LineList& AObjectiveCCodeLines) {
  TOCElementStruct::ParseObjectiveCCodeLines(AObjectiveCCodeLines);
  const LineList& lines = AObjectiveCCodeLines;
  ExtractOCEnum(LineAt(lines, 0), *this);

  for (int i = 1; i < lines.Count(); ++i) {
    const std::string& line = lines[i];
    const TOCCodeLineBeginType kind = CheckOCCodeLineBeginType(line);
    if (kind == cltNote || kind == cltNoUse) {
      EnumValueList.Add("//" + line);
    } else if (kind == cltNoteBegin) {
      EnumValueList.Add("//" + line);
      do {
        ++i;
        EnumValueList.Add("//" + LineAt(lines, i));
      } while (!Contains(LineAt(lines, i), "*/") && i < lines.Count() - 1);
    } else if (const std::string_view code = RemoveNoteOnlyView(line); Contains(code, ";")) {
      std::string name = Trim(CopyView(code, 1, Pos(";", code) - 1));
      if (const int brace = Pos("}", name); brace > 0) name = Trim(CopyView(name, brace + 1));
      if (!name.empty() && !StartsWith(name, "NS_ENUM_AVAILABLE")) EnumTypeName = name;
    } else if (const std::string_view trimmed = TrimView(line); !trimmed.empty() && !StartsWith(trimmed, "{")) {
      EnumValueList.Add(FixNote(WithoutTrailingMacros(line, Declarator::Named)));
    }
  }
}

void TOCEnumStruct::WriteDeclaration(LineSink& ASink) {
  CommentObjectiveCCodeLinesToODCodeLines(ASink);

  if (EnumTypeName.empty() && EnumValueList.Count() >= 2) {
    const std::string shared = SharedBeginning(EnumValueList[0], EnumValueList[1]);
    if (CharCount(shared) > 1) {
      EnumTypeName = Trim(shared);
      if (CharCount(EnumTypeName) < 2) EnumTypeName.clear();
    }
  }

  const bool named = !EnumTypeName.empty();
  if (named) {
    ASink.Add(EnumTypeName, "_=(");
  } else {
    std::int32_t& index = ConversionState().UnkownEnumIndex;
    ASink.Add("Enum_Unknow_", std::to_string(index), "=(");
    ++index;
  }

  CommentOutLastComma(EnumValueList);
  for (const auto& value : EnumValueList) WritePascalValueLine(ASink, value);
  ASink.Add(");");
  // A numbered enumeration is already named by its enumerated type; an integer
  // type of the same name would declare the identifier twice.
  if (named) ASink.Add(EnumTypeName, "=Integer;");
  for (int i = 0; i < 4; ++i) ASink.Add("");
}

}  // namespace korvane
