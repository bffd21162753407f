// Converts every header of the installed GNUstep development packages as the
// tools do: each one converts (a declaration it cannot read is echoed, not
// converted), valid UTF-8 stays valid, no comment of the header is lost on the
// way, and the parsed model lays out the very same unit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/InputText.h"
#include "frontend/TextFiles.h"
#include "support/WithoutGuids.h"
#include "uOCParseToPascal.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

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
  int withDeclarationsNotConverted = 0;
  for (const fs::path& path : headers) {
    SCOPED_TRACE(path.string());
    const LineList input = ReadInputFile(path);
    const std::string name = path.stem().string();
    const std::int32_t enumIndex = ConversionState().UnkownEnumIndex;
    ConvertedHeader conversion;
    ASSERT_NO_THROW(conversion = ConvertHeaderToUnit(input, name, "{$I GNUstep.inc}", "", "_iOSApi"));
    ++converted;
    if (!conversion.UnconvertedLines.empty()) ++withDeclarationsNotConverted;
    const std::string unit = conversion.Lines.Text();

    // The model numbers unnamed enumerations from where the conversion did.
    ConversionState().UnkownEnumIndex = enumIndex;
    TOCHeaderFile header;
    header.ParseObjectiveCCodeLines(input);
    const std::string byModel = header.GetUnitCodeLines(name, "{$I GNUstep.inc}", "", "_iOSApi").Text();
    EXPECT_EQ(WithoutGuids(unit), WithoutGuids(byModel)) << "the model lays out another unit";
    EXPECT_EQ(header.UnconvertedLines, conversion.UnconvertedLines);

    if (IsValidUtf8(input.Text())) {
      EXPECT_TRUE(IsValidUtf8(unit)) << "invalid UTF-8 in the unit";
    }
    for (const std::string& comment : CommentTexts(input)) {
      EXPECT_NE(unit.find(comment), std::string::npos) << "comment lost: " << comment;
    }
  }

  std::cout << "GNUstep headers: " << headers.size() << " converted to units: " << converted
            << ", with declarations not converted: " << withDeclarationsNotConverted << std::endl;
  EXPECT_EQ(converted, static_cast<int>(headers.size()));
}

}  // namespace
}  // namespace korvane
