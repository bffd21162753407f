#include "lineservices/KeywordTypes.h"

#include <algorithm>
#include <array>
#include <utility>

#include "lineservices/TextPrimitives.h"

namespace korvane {

namespace {

// Longer names first, so that a name is not taken for its own beginning.
// "void" stays itself: only a pointer to it ("const void *") means something.
constexpr std::array<std::pair<std::string_view, std::string_view>, 22> kKeywordTypes = {{
    {"unsigned long long int", "UInt64"},
    {"unsigned long long", "UInt64"},
    {"unsigned long int", "NativeUInt"},
    {"unsigned short int", "Word"},
    {"unsigned long", "NativeUInt"},
    {"unsigned short", "Word"},
    {"unsigned int", "Cardinal"},
    {"unsigned char", "Byte"},
    {"unsigned", "Cardinal"},
    {"signed short int", "SmallInt"},
    {"signed short", "SmallInt"},
    {"signed char", "ShortInt"},
    {"signed int", "Integer"},
    {"signed", "Integer"},
    {"long long int", "Int64"},
    {"long long", "Int64"},
    {"long double", "Double"},
    {"long int", "NativeInt"},
    {"long", "NativeInt"},
    {"short int", "SmallInt"},
    {"short", "SmallInt"},
    {"void", "void"},
}};

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

bool IsNameChar(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b >= 0x80 || b == '_' || (b >= '0' && b <= '9') || (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z');
}

std::size_t SkipBlanks(std::string_view AText, std::size_t AAt) {
  while (AAt < AText.size() && IsBlank(AText[AAt])) ++AAt;
  return AAt;
}

// The end of the name at AAt, or AAt when none starts there.
std::size_t NameEnd(std::string_view AText, std::size_t AAt) {
  std::size_t end = AAt;
  while (end < AText.size() && IsNameChar(AText[end])) ++end;
  return end;
}

// The end of the words AWords (one space apart) at AAt, any blanks between
// them; 0 when AText does not hold them there as whole words.
std::size_t WordsEnd(std::string_view AText, std::size_t AAt, std::string_view AWords) {
  std::size_t at = AAt;
  while (!AWords.empty()) {
    const std::size_t space = AWords.find(' ');
    const std::string_view word = AWords.substr(0, space);
    const std::size_t end = NameEnd(AText, at);
    if (AText.substr(at, end - at) != word) return 0;
    if (space == std::string_view::npos) return end;
    AWords.remove_prefix(space + 1);
    at = SkipBlanks(AText, end);
  }
  return 0;
}

}  // namespace

KeywordType ReadKeywordType(std::string_view AText) {
  KeywordType type;
  std::size_t at = SkipBlanks(AText, 0);
  if (const std::size_t end = WordsEnd(AText, at, "const"); end > 0) {
    ++type.Words;
    at = SkipBlanks(AText, end);
  }
  const std::size_t wordEnd = NameEnd(AText, at);
  const std::string_view word = AText.substr(at, wordEnd - at);
  if (word == "struct" || word == "enum" || word == "union") {
    const std::size_t nameStart = SkipBlanks(AText, wordEnd);
    const std::size_t nameEnd = NameEnd(AText, nameStart);
    const std::string_view name = AText.substr(nameStart, nameEnd - nameStart);
    if (!IsIdentifier(name)) return {};
    type.Length = nameEnd;
    type.Words += 2;
    type.PascalType = name;
    return type;
  }
  // Every keyword type starts with one of these words, and most types with
  // none of them: one look settles it for those (a tenth of a conversion).
  if (word != "unsigned" && word != "signed" && word != "long" && word != "short" && word != "void") return {};
  for (const auto& [c, pascal] : kKeywordTypes) {
    // The first word is compared before the words are read again.
    if (c.substr(0, c.find(' ')) != word) continue;
    if (const std::size_t end = WordsEnd(AText, at, c); end > 0) {
      type.Length = end;
      type.Words += static_cast<int>(std::ranges::count(c, ' ')) + 1;
      type.PascalType = pascal;
      return type;
    }
  }
  return {};
}

std::size_t SeveralWordTypeLength(std::string_view AText) {
  const KeywordType type = ReadKeywordType(AText);
  return type.Words > 1 ? type.Length : 0;
}

int TypeWordEnd(std::string_view AText) {
  return Pos(" ", AText, static_cast<int>(SeveralWordTypeLength(AText)) + 1);
}

}  // namespace korvane
