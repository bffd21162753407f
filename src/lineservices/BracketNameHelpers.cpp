/*
 * Small text helpers used while converting declarations: bracket matching on 1-based positions,
 * renaming of reserved words, moving "*" from a name onto its type, and GUID text.
 */
#include "lineservices/BracketNameHelpers.h"

#include "lineservices/ConversionState.h"
#include "lineservices/Platform.h"
#include "lineservices/TextPrimitives.h"

namespace korvane {

int FindBracketPairEnd(char ABracketBegin, char ABracketEnd, std::string_view ACodeLine,
                       int APosStartIndex) {
  // Positions are 1-based and 0 means not found; in "f(a(b))" from 1, start is 2 and the result is
  // 7.
  const int start = Pos(std::string_view(&ABracketBegin, 1), ACodeLine, APosStartIndex);
  if (start == 0) return -1;
  int count = 1;
  const int length = static_cast<int>(ACodeLine.size());
  for (int i = start + 1; i <= length; ++i) {
    const char c = ACodeLine[static_cast<std::size_t>(i - 1)];
    if (c == ABracketBegin) ++count;
    if (c == ABracketEnd) {
      --count;
      if (count == 0) return i;
    }
  }
  return -1;
}

std::string FixDelphiKeywordName(std::string_view AName) {
  if (ConversionState().DelphiKeywords.IndexOf(AName) >= 0) return "_" + std::string(AName);
  return std::string(AName);
}

void FixPointerName(std::string& AName, std::string& ADataType) {
  if (!Contains(AName, "*")) return;
  // One "*" is appended however many the name held: "**argv" with "char" gives "argv" and "char*".
  ADataType += "*";
  AName = AnsiReplaceStr(AName, "*", "");
}

bool ReadNameBefore(std::string_view AText, char ADelimiter, std::string& AName, std::string& ADataType) {
  const std::size_t at = AText.find(ADelimiter);
  if (at == std::string_view::npos) return false;
  AName = Trim(AText.substr(0, at));
  FixPointerName(AName, ADataType);
  return true;
}

GuidText::GuidText(const std::array<std::uint8_t, 16>& ABytes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  char* at = chars_.data();
  *at++ = '{';
  for (std::size_t i = 0; i < ABytes.size(); ++i) {
    // Dashes before bytes 4, 6, 8 and 10 give groups of 8-4-4-4-12 digits; 1+32+4+1 characters
    // fill all 38.
    if (i == 4 || i == 6 || i == 8 || i == 10) *at++ = '-';
    *at++ = kHex[ABytes[i] >> 4];
    *at++ = kHex[ABytes[i] & 0x0F];
  }
  *at = '}';
}

GuidText CreateGUIDStr() { return GuidText(platform::NewGuidBytes()); }

}  // namespace korvane
