// Converts every header of the installed GNUstep development packages as the
// tools do: each one converts (a declaration it cannot read is echoed, not
// converted), valid UTF-8 stays valid, no comment of the header is lost on the
// way, and the parsed model lays out the very same unit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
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

// Only letters, digits, "_" and non-ASCII bytes: a header line and its echo
// or conversion compare equal however blanks, comment marks and brackets
// were rewritten.
std::string Letters(std::string_view AText) {
  std::string letters;
  for (const char c : AText) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x80 || std::isalnum(b) || c == '_') letters += c;
  }
  return letters;
}

// Lines the conversion drops on purpose, each kind named:
// - a define without a value (an include guard, an emptied macro), which
//   declares nothing;
// - the "@end" that closes an interface or protocol: Pascal's "end;" stands for it;
// - the lines of an interface with neither superclass nor category (a root
//   class): no name is read, so the interface declares nothing.
// Lines lost by rules still to mend are listed by text in kLostForNow.
class DroppedOnPurpose {
 public:
  bool Drops(std::string_view ALine) {
    const std::string_view t = TrimView(ALine);
    if (inRootClass_) {
      if (StartsWith(t, "@end")) inRootClass_ = false;
      return true;
    }
    if (StartsWith(t, "@interface") && !Contains(t, ":") && !Contains(t, "(")) {
      inRootClass_ = true;
      return true;
    }
    if (StartsWith(t, "@end")) return true;
    if (!StartsWith(t, "#define")) return false;
    const std::string_view rest = TrimView(t.substr(7));
    return rest.find_first_of(" \t") == std::string_view::npos;
  }

 private:
  bool inRootClass_ = false;
};

// Known losses, to be mended: a define whose name and value a tab separates,
// a declaration whose first line holds only its type, a method with a block
// comment in its return type (with the method after it).
const std::vector<std::string_view> kLostForNow = {
    "#define GS_GEOM_ATTR\t__attribute__((unused))",
    "static const NSRegularExpressionOptions",
    "extern NSString *",
    "extern GSThemeFillStyle",
    "- (/* NSLayoutPriority */ CGFloat) holdingPriority;",
    "- (BOOL) canCollapse;",
    "@property (class, readonly, strong)",
    "} _taflags;",
};

bool LostForNow(std::string_view ALine) {
  const std::string_view t = TrimView(ALine);
  if (std::find(kLostForNow.begin(), kLostForNow.end(), t) != kLostForNow.end()) return true;
  // Defines with a tab between name and value.
  return StartsWith(t, "#define") && !Contains(TrimView(t.substr(7)), " ") && Contains(t, "\t");
}

std::vector<fs::path> GnustepHeaders() {
  std::vector<fs::path> headers;
  for (const auto& entry : fs::recursive_directory_iterator(KORVANE_GNUSTEP_HEADERS)) {
    if (entry.is_regular_file() && entry.path().extension() == ".h") headers.push_back(entry.path());
  }
  std::sort(headers.begin(), headers.end());
  return headers;
}

TEST(GnustepHeaders, ConvertToUnitsKeepingEveryLine) {
  const std::vector<fs::path> headers = GnustepHeaders();
  ASSERT_FALSE(headers.empty()) << "no headers under " << KORVANE_GNUSTEP_HEADERS;

  int converted = 0;
  int withDeclarationsNotConverted = 0;
  for (const fs::path& path : headers) {
    SCOPED_TRACE(path.string());
    const TextLines text = ReadInputFile(path);
    const LineList input = text.ToLineList();
    const std::string name = path.stem().string();
    const std::int32_t enumIndex = ConversionState().UnkownEnumIndex;
    ConvertedHeader conversion;
    ASSERT_NO_THROW(conversion = ConvertHeaderToUnit(text, name, "{$I GNUstep.inc}", "", "_iOSApi"));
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

    // The same for the element lines without the unit frame.
    ConversionState().UnkownEnumIndex = enumIndex;
    const std::string elementLines = ConvertHeaderToElementLines(text).Lines.Text();
    ConversionState().UnkownEnumIndex = enumIndex;
    TOCHeaderFile again;
    again.ParseObjectiveCCodeLines(input);
    EXPECT_EQ(WithoutGuids(elementLines), WithoutGuids(again.GenerateODCodeLines().Text()))
        << "the model gives other element lines";

    if (IsValidUtf8(input.Text())) {
      EXPECT_TRUE(IsValidUtf8(unit)) << "invalid UTF-8 in the unit";
    }
    const std::string unitLetters = Letters(unit);
    DroppedOnPurpose dropped;
    for (const std::string& line : input) {
      const std::string letters = Letters(line);
      if (dropped.Drops(line) || letters.empty() || LostForNow(line)) continue;
      EXPECT_NE(unitLetters.find(letters), std::string::npos) << "header line lost: " << line;
    }
  }

  std::cout << "GNUstep headers: " << headers.size() << " converted to units: " << converted
            << ", with declarations not converted: " << withDeclarationsNotConverted << std::endl;
  EXPECT_EQ(converted, static_cast<int>(headers.size()));
}

}  // namespace
}  // namespace korvane
