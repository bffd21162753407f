#include "lineservices/TrailingMacros.h"

#include <array>
#include <cstddef>
#include <vector>

#include "lineservices/LineClassification.h"
#include "lineservices/TextPrimitives.h"

namespace korvane {

namespace {

constexpr auto npos = std::string_view::npos;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The shape of a macro name: upper-case (BOOL and NSUInteger's like are
// told apart by where they stand, not here) or reserved ("__attribute__").
bool IsMacroWord(std::string_view AWord) {
  return StartsWith(AWord, "__") || (IsUpperCaseWord(AWord) && !(AWord[0] >= '0' && AWord[0] <= '9'));
}

// Words that qualify a declaration without being its type or its name.
bool IsQualifierWord(std::string_view AWord) {
  static constexpr std::array<std::string_view, 16> kQualifiers = {
      "extern", "static",   "inline", "const",    "volatile", "typedef", "register", "struct",
      "enum",   "union",    "signed", "unsigned", "short",    "long",    "nullable", "nonnull"};
  for (const auto word : kQualifiers) {
    if (AWord == word) return true;
  }
  return IsExportMacroWord(AWord);
}

// Index of the bracket closing the one at AOpen, or npos.
std::size_t GroupEnd(std::string_view ACode, std::size_t AOpen) {
  const char open = ACode[AOpen];
  const char close = open == '(' ? ')' : open == '[' ? ']' : '>';
  int depth = 0;
  for (std::size_t i = AOpen; i < ACode.size(); ++i) {
    if (ACode[i] == open) ++depth;
    if (ACode[i] == close && --depth == 0) return i;
  }
  return npos;
}

std::size_t SkipBlanks(std::string_view ACode, std::size_t AAt) {
  while (AAt < ACode.size() && IsBlank(ACode[AAt])) ++AAt;
  return AAt;
}

struct Range {
  std::size_t from, to;  // [from, to), blanks before the macro included
};

// The macros after the declarator, in order; not yet checked for what
// follows them.
std::vector<Range> FindMacrosAfterDeclarator(std::string_view ACode, Declarator AKind) {
  const int wordsToDeclarator = AKind == Declarator::Named ? 1 : 2;
  std::vector<Range> macros;
  int words = 0;             // types and names read so far
  bool afterGroup = false;   // a ")" or "]" closed the declarator
  bool afterBrace = false;   // a "}" closed an enumeration or struct body
  std::size_t tokenEnd = 0;  // end of the last token read
  std::size_t at = 0;
  // In a method, a bracketed group is a type and the word after it a name:
  // the selector after the result type, a parameter after its type.
  const bool method = AKind == Declarator::Method;
  bool nameNext = false;
  if (method) {
    if (!StartsWith(ACode, "-") && !StartsWith(ACode, "+")) return macros;
    at = tokenEnd = 1;  // after the sign
    words = 1;          // the result type
  }
  while (at < ACode.size()) {
    const char c = ACode[at];
    if (IsBlank(c)) {
      ++at;
      continue;
    }
    if (c == ';' || c == ',' || c == '=' || c == '{') break;
    if (c == '(' || c == '[' || c == '<') {
      const std::size_t end = GroupEnd(ACode, at);
      if (end == npos) break;
      if (c == '(' && method) {
        nameNext = true;
      } else if (c != '<') {
        afterGroup = true;
      }
      at = tokenEnd = end + 1;
      continue;
    }
    if (c == '}') {
      words = 1;
      afterBrace = true;
      afterGroup = false;
      at = tokenEnd = at + 1;
      continue;
    }
    if (!IsNameChar(c)) {
      at = tokenEnd = at + 1;
      continue;
    }
    std::size_t wordEnd = at;
    while (wordEnd < ACode.size() && IsNameChar(ACode[wordEnd])) ++wordEnd;
    const std::string_view word = ACode.substr(at, wordEnd - at);
    if (IsMacroWord(word) && !nameNext) {
      std::size_t macroEnd = wordEnd;
      const std::size_t next = SkipBlanks(ACode, wordEnd);
      const bool hasArguments = next < ACode.size() && ACode[next] == '(';
      if (hasArguments) {
        const std::size_t close = GroupEnd(ACode, next);
        if (close == npos) break;
        macroEnd = close + 1;
      }
      if (afterGroup || words >= wordsToDeclarator || (afterBrace && hasArguments)) {
        macros.push_back({tokenEnd, macroEnd});
        at = tokenEnd = macroEnd;
        continue;
      }
      if (IsExportMacroWord(word) || (hasArguments && words == 0)) {
        // A macro before the declaration.
        at = tokenEnd = macroEnd;
        continue;
      }
      if (hasArguments) {
        // A function named in upper case, and its parameter list.
        ++words;
        afterGroup = true;
        at = tokenEnd = macroEnd;
        continue;
      }
    }
    if (nameNext || !IsQualifierWord(word)) {
      ++words;
      afterGroup = false;
      nameNext = false;
    }
    at = tokenEnd = wordEnd;
  }
  return macros;
}

}  // namespace

bool CutTrailingMacros(std::string_view ACode, Declarator AKind, std::string& ACut) {
  const std::vector<Range> macros = FindMacrosAfterDeclarator(ACode, AKind);
  if (macros.empty()) return false;
  // A macro is cut only where the declarator ends after it, or another cut
  // macro follows: a word after it would make it part of the declaration.
  std::vector<Range> cuts;  // last first
  std::size_t followedAt = npos;
  for (std::size_t k = macros.size(); k-- > 0;) {
    const std::size_t next = SkipBlanks(ACode, macros[k].to);
    const bool ends = next == ACode.size() || std::string_view(";,={}").find(ACode[next]) != npos;
    if (ends || next == followedAt) {
      followedAt = SkipBlanks(ACode, macros[k].from);
      cuts.push_back(macros[k]);
    } else {
      followedAt = npos;
    }
  }
  if (cuts.empty()) return false;
  std::string cut;
  cut.reserve(ACode.size());
  std::size_t copied = 0;
  for (std::size_t k = cuts.size(); k-- > 0;) {
    cut.append(ACode.substr(copied, cuts[k].from - copied));
    copied = cuts[k].to;
  }
  cut.append(ACode.substr(copied));
  ACut = std::move(cut);
  return true;
}

std::string WithoutTrailingMacros(std::string_view ALine, Declarator AKind) {
  const std::string_view code = RemoveNoteOnlyView(ALine);
  std::string cut;
  if (!CutTrailingMacros(code, AKind, cut)) return std::string(ALine);
  return cut.append(ALine.substr(code.size()));
}

std::string_view DeclarationCodeView(std::string_view ALine, std::string& ANote, std::string& ARoom,
                                     Declarator AKind) {
  const std::string_view code = RemoveNoteView(TrimView(ALine), ANote);
  if (!CutTrailingMacros(code, AKind, ARoom)) return code;
  return ARoom;
}

}  // namespace korvane
