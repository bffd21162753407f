/*
 * Drives ConvertHeadersToUnits over real files in a temporary folder and checks which units and
 * framework include file it writes, where it puts them, and what it reports to the front end.
 * RecordingFrontEnd logs each written path and each failure with its reason, and its constructor
 * flag decides whether the batch goes on after a failure. CancellingFrontEnd also logs units
 * handed over before writing and cancels once a set number has been handed over. Expected unit
 * text comes from running the same header through TOCHeaderFile with the same settings, so these
 * tests check file handling rather than conversion.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "frontend/BatchConversion.h"
#include "frontend/InputText.h"
#include "frontend/TextFiles.h"
#include "headerconversion/TOCHeaderFile.h"
#include "lineservices/ConversionState.h"
#include "support/TempFolder.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;
using testsupport::ReadBytes;
using testsupport::TempFolder;

// Records what the batch reports; goes on after failures unless told not to.
class RecordingFrontEnd : public BatchFrontEnd {
 public:
  // AGoOn is what Failed returns; false asks the batch to stop.
  explicit RecordingFrontEnd(bool AGoOn = true) : goOn_(AGoOn) {}
  // Unit and include paths go into one list, so tests can check the order of all writes.
  void UnitWritten(const fs::path& AUnitPath, const PackedLines&) override {
    written.push_back(AUnitPath);
  }
  void IncludeFileWritten(const fs::path& APath) override { written.push_back(APath); }
  bool Failed(const fs::path& AFile, const std::string& AReason) override {
    failed.push_back(AFile);
    reasons.push_back(AReason);
    return goOn_;
  }

  std::vector<fs::path> written;
  std::vector<fs::path> failed;
  std::vector<std::string> reasons;

 private:
  bool goOn_;
};

// Builds the unit text the batch should write by converting the header text directly, with the
// library path and affixes taken from the settings.
std::string ExpectedUnit(const std::string& AHeaderText, const std::string& AUnitName,
                         const BatchSettings& ASettings) {
  TOCHeaderFile header;
  header.ParseObjectiveCCodeLines(InputLinesFromText(AHeaderText).ToLineList());
  return header
      .GetUnitCodeLines(AUnitName, ASettings.StaticLibPath, ASettings.UnitNamePrefix,
                        ASettings.UnitNameSuffix)
      .Text();
}

// Settings for headers inside Atlas.framework. They use the iOSApi. prefix and a library path that
// includes FrameworkDylibPath_Atlas.inc, and they give the content that file should receive.
BatchSettings AtlasSettings() {
  BatchSettings settings;
  settings.UnitNamePrefix = "iOSApi.";
  settings.StaticLibPath = "{$I FrameworkDylibPath_Atlas.inc}";
  settings.StaticLibFileName = "FrameworkDylibPath_Atlas.inc";
  settings.StaticLibPathIncContent = "'Atlas.framework\\Atlas'";
  return settings;
}

class BatchConversionTest : public ::testing::Test {
 protected:
  void SetUp() override { ConversionState().Reset(); }
  TempFolder folder_;
};

TEST_F(BatchConversionTest, WritesEachUnitNextToItsHeaderAndOneIncludeFileNextToTheFirst) {
  // The first header starts with a UTF-8 byte-order mark and uses LF. The second ends in CRLF and
  // has an upper-case .H extension.
  const std::string route = "\xEF\xBB\xBF" "double RouteLength(int legs);\n";
  const std::string map = "void MapReload(void);\r\n";
  const fs::path first = folder_.Write("SDK/Atlas.framework/Headers/Route+Extra.h", route);
  const fs::path second = folder_.Write("Other/Map.H", map);
  const BatchSettings settings = AtlasSettings();
  RecordingFrontEnd frontEnd;

  const BatchResult result = ConvertHeadersToUnits({first, second}, settings, frontEnd);

  EXPECT_EQ(result.UnitsWritten, 2);
  EXPECT_TRUE(result.IncludeFileWritten);
  EXPECT_EQ(result.Failures, 0);
  // The + in Route+Extra becomes _, and the prefix comes first, giving iOSApi.Route_Extra.pas. The
  // second header gets the same prefix even though it is outside a framework.
  const fs::path firstUnit = first.parent_path() / "iOSApi.Route_Extra.pas";
  const fs::path include = first.parent_path() / "FrameworkDylibPath_Atlas.inc";
  const fs::path secondUnit = second.parent_path() / "iOSApi.Map.pas";
  // The order is the first unit, then the include file beside it, then the second unit. The
  // include file is written once, next to the first header.
  EXPECT_EQ(frontEnd.written, (std::vector<fs::path>{firstUnit, include, secondUnit}));
  // The byte-order mark is not part of the header text; output has none.
  EXPECT_EQ(ReadBytes(firstUnit), ExpectedUnit(route.substr(3), "Route_Extra", settings));
  EXPECT_EQ(ReadBytes(secondUnit), ExpectedUnit(map, "Map", settings));
  // The include file holds the configured content followed by CRLF.
  EXPECT_EQ(ReadBytes(include), "'Atlas.framework\\Atlas'\r\n");
  EXPECT_FALSE(fs::exists(second.parent_path() / "FrameworkDylibPath_Atlas.inc"));
  // The folder holds exactly the header, its unit and the include file.
  EXPECT_EQ(std::distance(fs::directory_iterator(first.parent_path()), fs::directory_iterator()),
            3) << "no temporary file is left behind";
}

// With OutDir set, both units go to that folder with the suffix appended, for example
// One_iOSApi.pas. With no StaticLibFileName, no include file is written.
TEST_F(BatchConversionTest, OutputFolderTakesEveryFileAndNoIncludeFileWithoutAName) {
  const fs::path first = folder_.Write("a/One.h", "int One(void);\n");
  const fs::path second = folder_.Write("b/Two.h", "int Two(void);\n");
  BatchSettings settings;
  settings.UnitNameSuffix = "_iOSApi";
  settings.OutDir = folder_.Path() / "out";
  fs::create_directories(settings.OutDir);
  RecordingFrontEnd frontEnd;

  const BatchResult result = ConvertHeadersToUnits({first, second}, settings, frontEnd);

  EXPECT_EQ(result.UnitsWritten, 2);
  EXPECT_FALSE(result.IncludeFileWritten);
  EXPECT_EQ(frontEnd.written, (std::vector<fs::path>{settings.OutDir / "One_iOSApi.pas",
                                                     settings.OutDir / "Two_iOSApi.pas"}));
}

TEST_F(BatchConversionTest, NeverOverwritesAFileWrittenEarlierInTheSameRun) {
  // Same folder with names that differ only in the ".h" case, the same file
  // name in two folders gathered into one output folder, and a file name
  // that gives no unit name at all.
  const fs::path route = folder_.Write("x/Route.h", "int A(void);\n");
  // Route.H maps to the same unit name, Route, as Route.h, and .h gives an empty name.
  const fs::path routeUpper = folder_.Write("x/Route.H", "int B(void);\n");
  const fs::path blank = folder_.Write("x/.h", "int C(void);\n");
  const fs::path other = folder_.Write("y/Other.h", "int D(void);\n");
  BatchSettings settings;
  RecordingFrontEnd frontEnd;

  const BatchResult result =
      ConvertHeadersToUnits({route, routeUpper, blank, other}, settings, frontEnd);

  // Only Route.h and Other.h give units. Route.H is refused as already written and .h as having no
  // unit name, in that order.
  EXPECT_EQ(result.UnitsWritten, 2);
  EXPECT_EQ(result.Failures, 2);
  EXPECT_EQ(frontEnd.failed, (std::vector<fs::path>{routeUpper, blank}));
  EXPECT_NE(frontEnd.reasons[0].find("already written"), std::string::npos);
  EXPECT_NE(frontEnd.reasons[1].find("no unit name"), std::string::npos);
  // A file system blind to case (Windows) keeps one file under both names,
  // the second written over the first.
  const bool caseBlind = fs::equivalent(route, routeUpper);
  EXPECT_NE(ReadBytes(route.parent_path() / "Route.pas").find(caseBlind ? "function B" : "function A"),
            std::string::npos);
  // Without case blindness the folder holds three headers and one unit. With it, the two Route
  // names share one file, so two headers and one unit remain.
  EXPECT_EQ(std::distance(fs::directory_iterator(route.parent_path()), fs::directory_iterator()),
            caseBlind ? 3 : 4) << "the headers and one unit";

  settings.OutDir = folder_.Path() / "out";
  fs::create_directories(settings.OutDir);
  // A same-named header in a third folder would write out/Other.pas again, so it is refused and
  // the unit from int D stays.
  const fs::path again = folder_.Write("z/Other.h", "int E(void);\n");
  RecordingFrontEnd gathered;
  ConvertHeadersToUnits({other, again}, settings, gathered);
  EXPECT_EQ(gathered.failed, std::vector<fs::path>{again});
  EXPECT_NE(ReadBytes(settings.OutDir / "Other.pas").find("function D"), std::string::npos);
}

TEST_F(BatchConversionTest, AFailureNamesTheFileAndKeepsWhatWasWritten) {
  const fs::path good = folder_.Write("Good.h", "int Good(void);\n");
  // Missing.h is never created, so reading it fails.
  const fs::path missing = folder_.Path() / "Missing.h";
  const fs::path late = folder_.Write("Late.h", "int Late(void);\n");
  // A folder standing where a unit file should go cannot be replaced.
  const fs::path blocked = folder_.Write("Blocked.h", "int Blocked(void);\n");
  fs::create_directories(folder_.Path() / "Blocked.pas");
  BatchSettings settings;

  // Going on after failures, the missing header and the blocked unit fail while Good and Late are
  // written. The first reason names the header path, and the second names the unit file.
  RecordingFrontEnd goingOn;
  const BatchResult all = ConvertHeadersToUnits({good, missing, blocked, late}, settings, goingOn);
  EXPECT_EQ(all.UnitsWritten, 2);
  EXPECT_EQ(goingOn.failed, (std::vector<fs::path>{missing, blocked}));
  EXPECT_NE(goingOn.reasons[0].find(missing.string()), std::string::npos);
  EXPECT_NE(goingOn.reasons[1].find("Blocked.pas"), std::string::npos);
  // The folder standing in the unit's place is left as it was.
  EXPECT_TRUE(fs::is_directory(folder_.Path() / "Blocked.pas"));

  // Late.pas is removed so that its absence after the stopping run shows Late was never reached.
  fs::remove(folder_.Path() / "Late.pas");
  // Failed returns false here, so the batch stops at Missing.h. Good.pas is written before the
  // failure, and Late.pas never is.
  RecordingFrontEnd stopping(false);
  const BatchResult stopped = ConvertHeadersToUnits({good, missing, late}, settings, stopping);
  EXPECT_EQ(stopped.UnitsWritten, 1);
  EXPECT_TRUE(fs::exists(folder_.Path() / "Good.pas"));
  EXPECT_FALSE(fs::exists(folder_.Path() / "Late.pas"));
}

// Cancels once the given number of units is written, and records the units
// handed over before writing.
class CancellingFrontEnd : public RecordingFrontEnd {
 public:
  // AAfterUnits is how many handed-over units make Cancelled return true.
  explicit CancellingFrontEnd(size_t AAfterUnits) : afterUnits_(AAfterUnits) {}
  void UnitConverted(const fs::path& AUnitPath, const PackedLines&) override { converted.push_back(AUnitPath); }
  // Counts every question, so a test can check how often the batch asks.
  bool Cancelled() override {
    ++asked;
    return converted.size() >= afterUnits_;
  }

  std::vector<fs::path> converted;
  int asked = 0;

 private:
  size_t afterUnits_;
};

TEST_F(BatchConversionTest, CancelStopsAfterTheHeaderBeingWrittenAndKeepsItsIncludeFile) {
  const fs::path first = folder_.Write("A/Atlas.framework/Headers/First.h", "int First(void);\n");
  const fs::path second = folder_.Write("Second.h", "int Second(void);\n");
  const fs::path third = folder_.Write("Third.h", "int Third(void);\n");
  const BatchSettings settings = AtlasSettings();

  // Cancelled turns true once the first unit is handed over. The batch stops before the second
  // header but keeps the first unit and its include file.
  CancellingFrontEnd afterOne(1);
  const BatchResult stopped = ConvertHeadersToUnits({first, second, third}, settings, afterOne);
  EXPECT_TRUE(stopped.Cancelled);
  EXPECT_EQ(stopped.UnitsWritten, 1);
  EXPECT_TRUE(stopped.IncludeFileWritten) << "the first header's include file belongs to it";
  EXPECT_FALSE(fs::exists(folder_.Path() / "iOSApi.Second.pas"));

  // Cancelling during the last header stops nothing.
  CancellingFrontEnd afterAll(3);
  // The batch asks only in the two gaps between three headers, when at most two units have been
  // handed over. A count of three is never seen while asking, so nothing is cancelled.
  const BatchResult finished = ConvertHeadersToUnits({first, second, third}, settings, afterAll);
  EXPECT_FALSE(finished.Cancelled);
  EXPECT_EQ(finished.UnitsWritten, 3);
  EXPECT_EQ(afterAll.asked, 2) << "asked between headers only";
}

// UnitConverted receives the unit path before writing is tried. A blocked unit is therefore handed
// over even though writing fails and nothing is reported as written.
TEST_F(BatchConversionTest, AUnitThatCannotBeWrittenIsStillHandedOver) {
  const fs::path blocked = folder_.Write("Blocked.h", "int Blocked(void);\n");
  fs::create_directories(folder_.Path() / "Blocked.pas");
  CancellingFrontEnd frontEnd(99);
  ConvertHeadersToUnits({blocked}, BatchSettings(), frontEnd);
  EXPECT_EQ(frontEnd.converted, (std::vector<fs::path>{folder_.Path() / "Blocked.pas"}));
  EXPECT_TRUE(frontEnd.written.empty());
  EXPECT_EQ(frontEnd.failed, (std::vector<fs::path>{blocked}));
}

// By default a Latin-1 byte passes through to the unit unchanged. ReadUtf8HeaderFile instead
// raises EFileError, whose message names the file.
TEST_F(BatchConversionTest, HeaderBytesThatAreNotUtf8AreKeptByDefaultAndRefusedWhenAskedForUtf8) {
  const std::string latin1 = "// caf\xE9\nint Cafe(void);\n";
  const fs::path header = folder_.Write("Cafe.h", latin1);
  RecordingFrontEnd frontEnd;
  ConvertHeadersToUnits({header}, BatchSettings{}, frontEnd);
  EXPECT_NE(ReadBytes(folder_.Path() / "Cafe.pas").find("caf\xE9"), std::string::npos);

  try {
    ReadUtf8HeaderFile(header);
    FAIL() << "no error raised";
  } catch (const EFileError& error) {
    EXPECT_NE(std::string(error.what()).find(header.string()), std::string::npos);
  }
}

TEST(Utf8Validation, AcceptsWellFormedTextOnly) {
  struct Case {
    std::string text;
    bool valid;
  };
  const Case cases[] = {
      {"", true},
      {"plain ASCII", true},
      {"\xE5\x9C\xB0\xE5\x9B\xBE", true},        // CJK
      {"\xF0\x9F\x98\x80", true},                // outside the basic plane
      {"caf\xE9", false},                        // Latin-1
      {"\xC0\xAF", false},                       // overlong
      {"\xED\xA0\x80", false},                   // surrogate
      {"\xE5\x9C", false},                       // cut short
      {"\xF4\x90\x80\x80", false},               // past U+10FFFF
      {"\x80", false},                           // lone continuation byte
  };
  // Each case's text goes into its failure message to show which case failed.
  for (const auto& c : cases) EXPECT_EQ(IsValidUtf8(c.text), c.valid) << c.text;
}

}  // namespace
}  // namespace korvane
