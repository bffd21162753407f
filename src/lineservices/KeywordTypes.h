// C types named by keywords ("unsigned long long", "short int", "struct
// Name", "const void"): recognised whole where a type is read, and their
// Pascal types.
#pragma once

#include <cstddef>
#include <string_view>

namespace korvane {

struct KeywordType {
  // Bytes of the text taken (leading blanks included); 0 when the text does
  // not begin with such a type.
  std::size_t Length = 0;
  // Words taken, a leading "const" included.
  int Words = 0;
  // The Pascal type of the same size on 64-bit iOS; for "struct Name",
  // "enum Name" and "union Name", the Name.
  std::string_view PascalType;
};

// The keyword type AText begins with, after an optional "const"; the longest
// one ("unsigned long long" rather than "unsigned"). A "const" alone is none.
KeywordType ReadKeywordType(std::string_view AText);

// Bytes of the keyword type AText begins with when it has several words
// ("unsigned int", "const long", "struct Name"), else 0. Parsers that cut a
// type's first word take this much whole instead.
std::size_t SeveralWordTypeLength(std::string_view AText);

// Position (1-based, as Pos) of the space after the first word of the type
// AText begins with, a type of several words counting as one word; 0 when no
// space follows it.
int TypeWordEnd(std::string_view AText);

}  // namespace korvane
