// Bracket matching, name repairs and GUID texts.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace korvane {

// Position of the bracket that closes the first ABracketBegin at or after
// APosStartIndex; -1 when there is none.
int FindBracketPairEnd(char ABracketBegin, char ABracketEnd, std::string_view ACodeLine,
                       int APosStartIndex);

// "_" + AName when AName is a reserved word, else AName.
std::string FixDelphiKeywordName(std::string_view AName);

// Moves a "*" written against the name onto the type.
void FixPointerName(std::string& AName, std::string& ADataType);

// Reads the name that ends at the first ADelimiter of AText (trimmed, its
// stars moved onto ADataType); false, and nothing changed, when AText holds
// no ADelimiter.
bool ReadNameBefore(std::string_view AText, char ADelimiter, std::string& AName, std::string& ADataType);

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
