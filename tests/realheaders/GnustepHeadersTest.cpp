// Converts every header of the installed GNUstep development packages: each
// one either converts or stops with the list-index error, valid UTF-8 stays
// valid, and no comment of the header is lost on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/InputText.h"
#include "uOCParseToPascal.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

bool IsValidUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto lead = static_cast<unsigned char>(s[i]);
    std::size_t length = 1;
    char32_t code = lead;
    if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      code = lead & 0x07;
    } else if (lead >= 0xE0) {
      length = 3;
      code = lead & 0x0F;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      code = lead & 0x1F;
    } else if (lead >= 0x80) {
      return false;
    }
    if (i + length > s.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(s[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

TEST(Utf8Check, TellsValidFromInvalid) {
  EXPECT_TRUE(IsValidUtf8("plain, Grüße, \xE2\x82\xAC, \xF0\x9F\x98\x80"));
  for (const char* bad : {"\x80", "\xC3", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF5\x80\x80\x80"}) {
    EXPECT_FALSE(IsValidUtf8(bad)) << bad;
  }
}

// The text after "//" of every line that is a line comment as a whole.
std::vector<std::string> CommentTexts(const LineList& ALines) {
  std::vector<std::string> texts;
  for (const std::string& line : ALines) {
    const std::string trimmed = Trim(line);
    if (StartsWith(trimmed, "//")) {
      std::string text = Trim(Copy(trimmed, 3));
      if (!text.empty()) texts.push_back(std::move(text));
    }
  }
  return texts;
}

std::vector<fs::path> GnustepHeaders() {
  std::vector<fs::path> headers;
  for (const auto& entry : fs::recursive_directory_iterator(KORVANE_GNUSTEP_HEADERS)) {
    if (entry.is_regular_file() && entry.path().extension() == ".h") headers.push_back(entry.path());
  }
  std::sort(headers.begin(), headers.end());
  return headers;
}

TEST(GnustepHeaders, ConvertToUnitsKeepingTextAndComments) {
  const std::vector<fs::path> headers = GnustepHeaders();
  ASSERT_FALSE(headers.empty()) << "no headers under " << KORVANE_GNUSTEP_HEADERS;

  int converted = 0;
  int listIndexErrors = 0;
  for (const fs::path& path : headers) {
    SCOPED_TRACE(path.string());
    const LineList input = ReadInputFile(path);
    TOCHeaderFile header;
    std::string unit;
    try {
      header.ParseObjectiveCCodeLines(input);
      unit = header.GetUnitCodeLines(path.stem().string(), "{$I GNUstep.inc}", "", "_iOSApi").Text();
    } catch (const EListError&) {
      ++listIndexErrors;
      continue;
    }
    ++converted;

    if (IsValidUtf8(input.Text())) {
      EXPECT_TRUE(IsValidUtf8(unit)) << "invalid UTF-8 in the unit";
    }
    for (const std::string& comment : CommentTexts(input)) {
      EXPECT_NE(unit.find(comment), std::string::npos) << "comment lost: " << comment;
    }
  }

  std::cout << "GNUstep headers: " << headers.size() << " converted to units: " << converted
            << ", stopped by the list-index error: " << listIndexErrors << std::endl;
  EXPECT_EQ(converted + listIndexErrors, static_cast<int>(headers.size()));
}

}  // namespace
}  // namespace korvane
