// Bracket matching, type unwrapping, name repairs and GUID texts.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace korvane {

class TOCElementStruct;

// Position of the bracket that closes the first ABracketBegin at or after
// APosStartIndex; -1 when there is none.
int FindBracketPairEnd(char ABracketBegin, char ABracketEnd, std::string_view ACodeLine,
                       int APosStartIndex);

// Unwraps a parenthesised type; an inline block type becomes a named block
// type declared in the pre-declaration list of the element (or its owner).
std::string RemoveAndFixBracketPair(std::string_view ADataType, TOCElementStruct& AOCElementStruct);

// "_" + AName when AName is a reserved word, else AName.
std::string FixDelphiKeywordName(std::string_view AName);

// Moves a "*" written against the name onto the type.
void FixPointerName(std::string& AName, std::string& ADataType);

// A GUID's registry form, "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", held
// in place rather than in a heap string.
class GuidText {
 public:
  static constexpr std::size_t kLength = 38;
  explicit GuidText(const std::array<std::uint8_t, 16>& ABytes);
  operator std::string_view() const { return {chars_.data(), chars_.size()}; }

 private:
  std::array<char, kLength> chars_;
};

// A new GUID in registry form.
GuidText CreateGUIDStr();

}  // namespace korvane
