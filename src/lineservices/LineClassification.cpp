#include "lineservices/LineClassification.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "lineservices/TextPrimitives.h"

namespace korvane {

namespace {

// Byte offset where the comment part of a line begins; npos without one.
// The first "//" wins over an earlier "/*"; one pass over the slashes finds
// both, and any "*/".
std::size_t NoteStart(std::string_view ACodeLine) {
  constexpr auto npos = std::string_view::npos;
  std::size_t blockStart = npos;
  bool closesBlock = false;
  for (std::size_t at = ACodeLine.find('/'); at != npos; at = ACodeLine.find('/', at + 1)) {
    const char next = at + 1 < ACodeLine.size() ? ACodeLine[at + 1] : '\0';
    if (next == '/') return at;
    if (next == '*' && blockStart == npos) blockStart = at;
    if (at > 0 && ACodeLine[at - 1] == '*') closesBlock = true;
  }
  if (blockStart != npos) return blockStart;
  // A line inside or closing a "/*" comment is all comment.
  if (closesBlock || StartsWith(TrimView(ACodeLine), "*")) return 0;
  return npos;
}

// `extern "C" {` or `extern "C"` alone.
bool IsLinkageGuardOpening(std::string_view ACode) {
  constexpr std::string_view kLinkage = "extern \"C\"";
  if (!StartsWith(ACode, kLinkage)) return false;
  const std::string_view rest = TrimView(ACode.substr(kLinkage.size()));
  return rest.empty() || rest == "{";
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// `MACRO Type Name;`, the type one or more words with stars anywhere between:
// a variable the library exports, written without "extern".
bool IsExportedVariable(std::string_view ACode) {
  std::size_t at = 0;
  while (at < ACode.size() && IsNameChar(ACode[at])) ++at;
  if (!IsExportMacroWord(ACode.substr(0, at))) return false;
  int words = 0;
  while (at < ACode.size() && ACode[at] != ';') {
    const char c = ACode[at];
    if (IsNameChar(c)) {
      ++words;
      while (at < ACode.size() && IsNameChar(ACode[at])) ++at;
    } else if (IsBlank(c) || c == '*') {
      ++at;
    } else {
      return false;
    }
  }
  return words >= 2 && at < ACode.size() && TrimView(ACode.substr(at + 1)).empty();
}

// A function prototype: a "(" right after a name, ahead of any initialiser.
// A "(^" or "(*" opens the declarator of a block or function pointer variable,
// and an upper-case word or a "__" word before the "(" is a macro such as
// NS_AVAILABLE_IOS(8_0) or __attribute__((unused)) standing after a name.
bool IsFunctionPrototype(std::string_view ACode) {
  const std::string_view head = ACode.substr(0, ACode.find('='));
  const std::size_t paren = head.find('(');
  if (paren == std::string_view::npos) return false;
  const std::string_view inside = TrimView(head.substr(paren + 1));
  if (StartsWith(inside, "^") || StartsWith(inside, "*")) return false;
  std::size_t end = paren;
  while (end > 0 && IsBlank(head[end - 1])) --end;
  std::size_t start = end;
  while (start > 0 && IsNameChar(head[start - 1])) --start;
  const std::string_view name = head.substr(start, end - start);
  return !name.empty() && !IsUpperCaseWord(name) && !StartsWith(name, "__");
}

// A constant or external variable: "extern ", an exported variable, or a
// "const" qualifier with no "(" before it (one inside a parameter list does
// not count); never a function prototype.
bool IsConstantLine(std::string_view ACode) {
  if (IsFunctionPrototype(ACode)) return false;
  if (StartsWith(ACode, "extern ") || IsExportedVariable(ACode)) return true;
  std::size_t qualifier = StartsWith(ACode, "const ") ? 0 : std::string_view::npos;
  for (const std::string_view spelling : {" const ", "*const "}) {
    qualifier = std::min(qualifier, ACode.find(spelling));
  }
  return qualifier != std::string_view::npos && ACode.substr(0, qualifier).find('(') == std::string_view::npos;
}

// `typedef NS_OPTIONS(NSUInteger, Name) {` and the other macros that declare
// an enumeration the way NS_ENUM does.
bool IsEnumMacroTypedef(std::string_view ACode) {
  static constexpr std::array<std::string_view, 8> kEnumMacros = {
      "NS_OPTIONS", "NS_CLOSED_ENUM", "NS_ERROR_ENUM", "NS_TYPED_ENUM",
      "NS_TYPED_EXTENSIBLE_ENUM", "CF_ENUM", "CF_CLOSED_ENUM", "CF_OPTIONS"};
  constexpr std::size_t kAfterTypedef = std::string_view("typedef").size();
  if (ACode.size() <= kAfterTypedef || !IsBlank(ACode[kAfterTypedef])) return false;
  const std::string_view rest = TrimView(ACode.substr(kAfterTypedef));
  for (const auto macro : kEnumMacros) {
    if (StartsWith(rest, macro) && StartsWith(TrimView(rest.substr(macro.size())), "(")) return true;
  }
  return false;
}

// A line of macros alone, each with or without its bracketed arguments, such
// as `NS_SWIFT_NAME(Player.stop)` or `API_AVAILABLE(ios(13.0)) API_UNAVAILABLE(tvos)`
// above a declaration, or one macro call ended by ";" such as
// `DEFINE_BLOCK_TYPE(Handler, void, BOOL);`: a C function needs a result type
// and a name before its "(", and none stands here. (With more words before
// the ";", `GS_EXPORT BOOL F(int x);` is a function.)
bool IsMacroOnlyLine(std::string_view ACode) {
  ACode = TrimView(ACode);
  const bool ended = ACode.ends_with(';');
  if (ended) ACode.remove_suffix(1);
  int words = 0;
  std::size_t at = 0;
  while (at < ACode.size()) {
    if (IsBlank(ACode[at])) {
      ++at;
      continue;
    }
    std::size_t end = at;
    while (end < ACode.size() && IsNameChar(ACode[end])) ++end;
    const std::string_view word = ACode.substr(at, end - at);
    if (!IsUpperCaseWord(word) && !StartsWith(word, "__")) return false;
    ++words;
    while (end < ACode.size() && IsBlank(ACode[end])) ++end;
    if (end < ACode.size() && ACode[end] == '(') {
      const int close = GetOuterestEndSign(ACode, static_cast<int>(end) + 1);
      if (close == -1) return false;
      end = static_cast<std::size_t>(close);
    }
    at = end;
  }
  return !ended || words == 1;
}

}  // namespace

bool IsNameChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsUpperCaseWord(std::string_view AWord) {
  return !AWord.empty() && std::all_of(AWord.begin(), AWord.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
}

bool IsExportMacroWord(std::string_view AWord) {
  return IsUpperCaseWord(AWord) && AWord[0] >= 'A' && AWord[0] <= 'Z' &&
         (AWord.ends_with("EXPORT") || AWord.ends_with("EXTERN"));
}

TOCCodeLineBeginType CheckOCCodeLineBeginType(std::string_view ACodeLine) {
  std::string_view t = TrimView(ACodeLine);
  if (t.empty()) return cltSpace;
  if (StartsWith(t, "//")) return cltNote;
  if (StartsWith(t, "/*")) return Contains(t, "*/") ? cltNote : cltNoteBegin;
  if (StartsWith(t, "#import")) return cltImport;

  // Only the first availability macro is cut, and only for the classification.
  std::string withoutMacro;
  if (const int start = Pos("API_AVAILABLE", t); start > 0) {
    const int end = GetOuterestEndSign(t, start);
    if (end != -1) {
      withoutMacro.reserve(t.size());
      withoutMacro.append(CopyView(t, 1, start - 1)).append(CopyView(t, end + 1));
      t = withoutMacro;
    }
  }

  // Lines kept only as comments: preprocessor lines other than imports and
  // defines, protocol section marks, availability and export macros.
  static constexpr std::array<std::string_view, 9> kNoUsePrefixes = {
      "@optional",       "@required",          "#pragma",
      "SWIFT_PROTOCOL",  "SWIFT_CLASS",        "NS_CLASS_AVAILABLE_IOS",
      "NS_AVAILABLE_IOS", "NS_CLASS_AVAILABLE", "AS_EXTERN"};
  for (const auto prefix : kNoUsePrefixes) {
    if (StartsWith(t, prefix)) return cltNoUse;
  }
  if (StartsWith(t, "#") && !StartsWith(t, "#define")) return cltNoUse;

  t = RemoveNoteOnlyView(t);
  if (StartsWith(t, "typedef")) {
    if (StartsWith(t, "typedef enum") || StartsWith(t, "typedef NS_ENUM") || IsEnumMacroTypedef(t)) {
      return cltEnumBegin;
    }
    if (StartsWith(t, "typedef struct")) return cltStructBegin;
    return cltTypedefBegin;
  }
  // The opening of a C++ linkage guard declares nothing; its "}" on a line
  // of its own already reads as a line of no kind.
  if (IsLinkageGuardOpening(t)) return cltNoUse;
  if (StartsWith(t, "enum ")) return cltEnumBegin;
  if (StartsWith(t, "struct ")) return cltStructBegin;
  if (IsConstantLine(t)) return cltConst;
  if (StartsWith(t, "#define ")) return cltDefine;
  if (StartsWith(t, "@interface")) return cltClassBegin;
  if (StartsWith(t, "@class")) return cltClassPreDeclare;
  if (StartsWith(t, "@protocol")) return cltProtocolBegin;
  if (!t.empty() && (t[0] == '+' || t[0] == '-')) return cltProcedure;
  if (StartsWith(t, "@property")) return cltProperty;
  if (StartsWith(t, "@end")) return cltEnd;
  if (Contains(t, "(")) return IsMacroOnlyLine(t) ? cltNoUse : cltAnsiCProcedureBegin;
  return cltNone;
}

std::string_view RemoveNoteView(std::string_view ACodeLine, std::string& ANote) {
  const std::size_t start = NoteStart(ACodeLine);
  ANote = start < ACodeLine.size() ? ACodeLine.substr(start) : std::string_view();
  return ACodeLine.substr(0, start);
}

std::string_view RemoveNoteOnlyView(std::string_view ACodeLine) {
  return ACodeLine.substr(0, NoteStart(ACodeLine));
}

std::string RemoveNote(std::string_view ACodeLine, std::string& ANote) {
  return std::string(RemoveNoteView(ACodeLine, ANote));
}

std::string RemoveNoteOnly(std::string_view ACodeLine) {
  return std::string(RemoveNoteOnlyView(ACodeLine));
}

std::string FixNote(std::string_view ACodeLine) {
  const int p = Pos("/*", ACodeLine);
  if (p == 0) return std::string(ACodeLine);
  return Copy(ACodeLine, 1, p - 1) + "// " + Copy(ACodeLine, p);
}

int GetOuterestEndSign(std::string_view ACodeLine, int AStartIndex) {
  if (Pos("(", ACodeLine) == 0) return -1;
  int depth = 0;
  const int length = static_cast<int>(ACodeLine.size());
  for (int i = AStartIndex < 1 ? 1 : AStartIndex; i <= length; ++i) {
    const char c = ACodeLine[static_cast<std::size_t>(i - 1)];
    if (c == '(') {
      ++depth;
    } else if (c == ')') {
      --depth;
      if (depth == 0) return i;
    }
  }
  return -1;
}

}  // namespace korvane
