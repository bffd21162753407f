#include "elements/TOCEnumStruct.h"

#include <string_view>
#include <utility>

#include "elements/BracedHead.h"
#include "elements/EnumValueText.h"
#include "lineservices/ConversionState.h"
#include "lineservices/LineClassification.h"
#include "lineservices/TextPrimitives.h"
#include "lineservices/TrailingMacros.h"

namespace korvane {

namespace {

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

// Position of the first "," of a line's code part outside Pascal comments
// ("{...}", "(*...*)"); npos when there is none.
std::size_t FirstCodeComma(std::string_view ACode) {
  for (std::size_t at = 0; at < ACode.size(); ++at) {
    if (ACode[at] == ',') return at;
    if (ACode[at] == '{') {
      at = ACode.find('}', at);
    } else if (ACode.substr(at).starts_with("(*")) {
      at = ACode.find("*)", at + 2);
    }
    if (at == std::string_view::npos) break;
  }
  return std::string_view::npos;
}

// Comments out the first comma of the last line that holds code, so the
// enumerated type does not end in a comma.
void CommentOutLastComma(std::vector<std::string>& AValues) {
  for (auto line = AValues.rbegin(); line != AValues.rend(); ++line) {
    const std::string_view code = RemoveNoteOnlyView(*line);
    if (TrimView(code).empty()) continue;
    if (const std::size_t comma = FirstCodeComma(code); comma != std::string_view::npos) line->insert(comma, "//");
    return;
  }
}

// The first two lines holding code, whose shared beginning may name an
// enumeration; comment lines would give a comment as its name.
std::pair<const std::string*, const std::string*> FirstTwoValueLines(const LineList& AValues) {
  std::pair<const std::string*, const std::string*> found{nullptr, nullptr};
  for (const auto& line : AValues) {
    if (TrimView(RemoveNoteOnlyView(line)).empty()) continue;
    if (found.first != nullptr) {
      found.second = &line;
      break;
    }
    found.first = &line;
  }
  return found;
}

}  // namespace

void ExtractOCEnum(std::string ACodeLine, TOCEnumStruct& AOCEnumStruct) {
  TOCEnumStruct& e = AOCEnumStruct;
  const std::string_view codeLine = e.StoreOCCodeLine(std::move(ACodeLine));

  const std::string t = RemoveNote(TrimView(codeLine), e.Note);
  if (t.empty()) return;

  if (std::string values; ReadBracedHead(t, e.EnumHasEnd, e.EnumTypeName, values)) {
    e.EnumValueList.Add(std::move(values));
    return;
  }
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
    // After "enum" and the character that follows it.
    const int from = static_cast<int>(t.size() - Utf8DropFront(t, static_cast<std::size_t>(enumWord) + 4).size()) + 1;
    e.EnumTypeName = Trim(CopyView(t, from, colon - from));
  }
}

void TOCEnumStruct::Clear() {
  TOCCodeLineElementStruct::Clear();
  EnumTypeName.clear();
  EnumValueList.Clear();
  UnnamedNumber = -1;
}

void TOCEnumStruct::ParseOCCodeLine(std::string ACodeLine) {
  ExtractOCEnum(std::move(ACodeLine), *this);
  NameIfUnnamed();
}

void TOCEnumStruct::ReadBlock() {
  const int count = ObjectiveCCodeLines.Count();
  std::string cut;
  // Read past the end as an empty line; valid until the next call.
  const auto lineAt = [&](int AIndex) { return AIndex < count ? CutCodeLine(AIndex, cut) : std::string_view(); };
  const auto commented = [](std::string_view ALine) { return std::string("//").append(ALine); };
  ExtractOCEnum(std::string(lineAt(0)), *this);

  for (int i = 1; i < count; ++i) {
    const std::string_view line = lineAt(i);
    const TOCCodeLineBeginType kind = CheckOCCodeLineBeginType(line);
    if (kind == cltNote || kind == cltNoUse) {
      EnumValueList.Add(commented(line));
    } else if (kind == cltNoteBegin) {
      EnumValueList.Add(commented(line));
      do {
        ++i;
        EnumValueList.Add(commented(lineAt(i)));
      } while (!Contains(lineAt(i), "*/") && i < count - 1);
    } else if (const std::string_view code = RemoveNoteOnlyView(line); Contains(code, ";")) {
      const std::string name = ClosingLineName(code);
      if (!name.empty() && !StartsWith(name, "NS_ENUM_AVAILABLE")) EnumTypeName = name;
    } else if (const std::string_view trimmed = TrimView(line); !trimmed.empty() && !StartsWith(trimmed, "{")) {
      // A preprocessor line is no value, and its words are no macros to cut.
      EnumValueList.Add(FixNote(StartsWith(trimmed, "#") ? line : WithoutTrailingMacros(line, Declarator::Named)));
    }
  }
  NameIfUnnamed();
}

void TOCEnumStruct::NameIfUnnamed() {
  if (EnumValueList.Empty() || !EnumTypeName.empty()) return;
  if (const auto [first, second] = FirstTwoValueLines(EnumValueList); second != nullptr) {
    const std::string shared = SharedBeginning(*first, *second);
    if (CharCount(shared) > 1) {
      EnumTypeName = Trim(shared);
      if (CharCount(EnumTypeName) < 2) EnumTypeName.clear();
    }
  }
  if (EnumTypeName.empty()) UnnamedNumber = ConversionState().UnkownEnumIndex++;
}

void TOCEnumStruct::WriteLayout(LineSink& ASink) const {
  CommentObjectiveCCodeLinesToODCodeLines(ASink);

  const bool named = !EnumTypeName.empty();
  if (named) {
    ASink.Add(EnumTypeName, "_=(");
  } else {
    ASink.Add("Enum_Unknow_", std::to_string(UnnamedNumber), "=(");
  }

  std::vector<std::string> values = PascalEnumValueLines(EnumValueList);
  CommentOutLastComma(values);
  for (auto& value : values) ASink.Add(std::move(value));
  ASink.Add(");");
  // A numbered enumeration is already named by its enumerated type; an integer
  // type of the same name would declare the identifier twice.
  if (named) ASink.Add(EnumTypeName, "=Integer;");
  for (int i = 0; i < 4; ++i) ASink.Add("");
}

}  // namespace korvane
