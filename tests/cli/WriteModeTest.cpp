/*
 * Runs the program with --write on headers created in a fresh temporary folder. Each test checks
 * the listing of written paths on standard output, the messages and exit status, and the bytes of
 * the files written. The listing has one path per line, in the order the files were written.
 * Status 0 means every header was written, 1 means some failed while the rest were still
 * converted, and 2 marks a usage error with nothing written. ConversionState is reset before each
 * test, and the quoting of listed paths is checked through ListedPath directly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "CliTestSupport.h"
#include "cli/WriteMode.h"
#include "lineservices/ConversionState.h"
#include "support/TempFolder.h"

namespace korvane::cli {
namespace {

namespace fs = std::filesystem;
using korvane::testsupport::ReadBytes;
using korvane::testsupport::TempFolder;
using testing::RunCli;

class WriteModeTest : public ::testing::Test {
 protected:
  void SetUp() override { ConversionState().Reset(); }
  // Each test gets its own folder. Write creates the named file, in subfolders too, and returns
  // its full path.
  TempFolder folder_;
};

// A unit is named "iOSApi." plus the header name, with "+" turned into "_" (Route+Extra becomes
// Route_Extra). The ".H" extension is dropped whatever its case, but ".hpp" stays in the name.
// Each unit is written beside its header. The first header sits under a .framework/Headers folder,
// so an include file naming that framework's library is written there, and units in other folders
// include it too.
TEST_F(WriteModeTest, NamesAndPlacesUnitsAsTheWindowDoes) {
  const fs::path first =
      folder_.Write("SDK/Atlas.framework/Headers/Route+Extra.h", "double RouteLength(int legs);\n");
  const fs::path second = folder_.Write("Other/Map.H", "void MapReload(void);\n");
  const fs::path third = folder_.Write("Other/Route.hpp", "int Count(void);\n");
  const fs::path headers = first.parent_path();

  const auto result = RunCli({"--write", first.string(), second.string(), third.string()});

  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out, (headers / "iOSApi.Route_Extra.pas").string() + "\n" +
                            (headers / "FrameworkDylibPath_Atlas.inc").string() + "\n" +
                            (second.parent_path() / "iOSApi.Map.pas").string() + "\n" +
                            (second.parent_path() / "iOSApi.Route.hpp.pas").string() + "\n");
  EXPECT_EQ(ReadBytes(headers / "FrameworkDylibPath_Atlas.inc"), "'Atlas.framework\\Atlas'\r\n");
  const std::string unit = ReadBytes(second.parent_path() / "iOSApi.Map.pas");
  EXPECT_NE(unit.find("unit iOSApi.Map;\r\n"), std::string::npos);
  EXPECT_NE(unit.find("{$I FrameworkDylibPath_Atlas.inc}"), std::string::npos)
      << "every unit uses the library of the first header";
}

// --prefix replaces "iOSApi." and --suffix goes after the name. The --lib text is copied in as
// given, quotes included, and with it no include file is written. --out-dir is created when
// missing and takes the unit instead of the header's folder.
TEST_F(WriteModeTest, OptionsSetAffixesLibraryAndOutputFolder) {
  const fs::path header =
      folder_.Write("SDK/Atlas.framework/Headers/Route.h", "double RouteLength(int legs);\n");
  const fs::path out = folder_.Path() / "build" / "units";

  const auto result = RunCli({"--write", "--prefix", "Demo.", "--suffix", "_X", "--lib",
                              "'libatlas.a'", "--out-dir", out.string(), header.string()});

  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, (out / "Demo.Route_X.pas").string() + "\n")
      << "a given library text writes no include file";
  const std::string unit = ReadBytes(out / "Demo.Route_X.pas");
  EXPECT_NE(unit.find("'libatlas.a'"), std::string::npos);
  EXPECT_EQ(unit.find("FrameworkDylibPath"), std::string::npos);
  EXPECT_FALSE(fs::exists(header.parent_path() / "Demo.Route_X.pas"));
}

// Both Same.h files map to the same unit in one output folder. The first is written and the second
// is reported as already written. The missing header is reported too, Last.h is still converted,
// and one or more failures give status 1.
TEST_F(WriteModeTest, FailuresAreReportedAndTheOtherHeadersStillConverted) {
  const fs::path one = folder_.Write("a/Same.h", "int One(void);\n");
  const fs::path two = folder_.Write("b/Same.h", "int Two(void);\n");
  const fs::path missing = folder_.Path() / "Missing.h";
  const fs::path last = folder_.Write("b/Last.h", "int Last(void);\n");
  const fs::path out = folder_.Path() / "out";

  const auto result = RunCli(
      {"--write", "--out-dir", out.string(), one.string(), two.string(), missing.string(), last.string()});

  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, (out / "iOSApi.Same.pas").string() + "\n" +
                            (out / "iOSApi.Last.pas").string() + "\n");
  EXPECT_NE(result.err.find(two.string()), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("already written"), std::string::npos) << result.err;
  EXPECT_NE(result.err.find(missing.string()), std::string::npos) << result.err;
  EXPECT_NE(ReadBytes(out / "iOSApi.Same.pas").find("function One"), std::string::npos);
}

TEST_F(WriteModeTest, UnreadableDeclarationIsWarnedOfAndTheUnitWritten) {
  const fs::path header =
      folder_.Write("Old.h", "int Before(void);\n@interface Old : NSObject\n- (id source;\n@end\nint After(void);\n");

  const auto result = RunCli({"--write", "--lib", "'libold.a'", header.string()});

  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, (folder_.Path() / "iOSApi.Old.pas").string() + "\n");
  EXPECT_EQ(result.err, "korvane-cli: " + header.string() + ":2: warning: declaration not converted\n");
  const std::string unit = ReadBytes(folder_.Path() / "iOSApi.Old.pas");
  EXPECT_NE(unit.find("\t// Korvane: declaration not converted\r\n\t//@interface Old : NSObject\r\n"),
            std::string::npos);
  EXPECT_NE(unit.find("function After"), std::string::npos);
}

// 7 + 244 + 4 = 255 bytes for the unit name, while the header name is 246 bytes.
TEST_F(WriteModeTest, UnitNameAtTheFileNameLimitIsWritten) {
  // "iOSApi." + 244 letters + ".pas" fills the 255 bytes a file name may have.
  const std::string name(244, 'r');
  const fs::path header = folder_.Write(name + ".h", "int Count(void);\n");
  const fs::path unit = folder_.Path() / ("iOSApi." + name + ".pas");

  const auto result = RunCli({"--write", "--lib", "'libroute.a'", header.string()});

  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, unit.string() + "\n");
  EXPECT_NE(ReadBytes(unit).find("function Count"), std::string::npos);
  // Two entries are the header and the unit, so any extra file left in the folder fails the test.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_.Path()), fs::directory_iterator()), 2)
      << "no temporary file is left behind";
}

// Keeps what had been written at each flush.
class FlushRecorder : public std::stringbuf {
 public:
  // Each entry is the whole buffer at one flush, so entry i holds everything written up to the
  // i-th flush.
  std::vector<std::string> atFlush;

 protected:
  // std::ostream::flush reaches this through pubsync. Returning 0 reports success, and the buffer
  // is never cleared, so the snapshots only grow.
  int sync() override {
    atFlush.push_back(str());
    return 0;
  }
};

// The listing must be flushed after each path. The first snapshot therefore holds only the first
// line, and the second holds both. Later flushes are allowed, which is why the size is checked
// with >= and only the first two are compared.
TEST_F(WriteModeTest, EachPathIsListedAsSoonAsItsFileIsWritten) {
  const fs::path first = folder_.Write("First.h", "int One(void);\n");
  const fs::path second = folder_.Write("Second.h", "int Two(void);\n");
  const std::string firstLine = (folder_.Path() / "iOSApi.First.pas").string() + "\n";
  const std::string secondLine = (folder_.Path() / "iOSApi.Second.pas").string() + "\n";
  FlushRecorder listing;
  std::ostream out(&listing);

  const auto result = testing::RunCliWithOutput(
      {"--write", "--lib", "'libtwo.a'", first.string(), second.string()}, out);

  EXPECT_EQ(result.status, 0) << result.err;
  ASSERT_GE(listing.atFlush.size(), 2u);
  EXPECT_EQ(listing.atFlush[0], firstLine);
  EXPECT_EQ(listing.atFlush[1], firstLine + secondLine);
}

// A path with no control character and no double quote is listed unchanged, backslashes included.
// Otherwise it is wrapped in double quotes, with \n, \t and \r escaped, other control bytes
// written as upper-case \xNN (0x01 becomes \x01, DEL \x7F), and backslash and quote escaped too.
TEST_F(WriteModeTest, PathsThatCouldBeMisreadAreListedQuoted) {
  struct Case {
    std::string path, listed;
  };
  const Case cases[] = {
      {"/tmp/Route.pas", "/tmp/Route.pas"},
      {"C:\\Units\\Route.pas", "C:\\Units\\Route.pas"},
      {"/tmp/Two\nLines.pas", "\"/tmp/Two\\nLines.pas\""},
      {"/tmp/a\tb\rc\x01\x7F\\.pas", "\"/tmp/a\\tb\\rc\\x01\\x7F\\\\.pas\""},
      {"\"quoted\".pas", "\"\\\"quoted\\\".pas\""},
  };
  for (const auto& c : cases) EXPECT_EQ(ListedPath(c.path), c.listed) << c.path;

#if !defined(_WIN32)  // Windows file names hold no line breaks
  // The unit path carries the newline from the header name, so it must appear in the listing in
  // quoted form.
  const fs::path header = folder_.Write("Two\nLines.h", "int A(void);\n");
  const auto result = RunCli({"--write", "--lib", "'lib.a'", header.string()});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, ListedPath((folder_.Path() / "iOSApi.Two\nLines.pas").string()) + "\n");
#endif
}

TEST_F(WriteModeTest, HeaderLargerThanTheInputLimitIsReported) {
  // "int B(void);\n" is 13 bytes, so with --max-input 13 the small header is exactly at the limit
  // and still written, while the 14-byte one is rejected.
  const fs::path large = folder_.Write("Large.h", "int Aa(void);\n");  // 14 bytes
  const fs::path small = folder_.Write("Small.h", "int B(void);\n");

  const auto result = RunCli({"--write", "--max-input", "13", "--lib", "'lib.a'", large.string(), small.string()});

  EXPECT_EQ(result.status, 1);
  // The error message puts the path in double quotes even though it holds nothing the listing
  // would quote.
  EXPECT_EQ(result.err, "korvane-cli: \"" + large.string() + "\": input too large\n");
  EXPECT_TRUE(fs::exists(folder_.Path() / "iOSApi.Small.pas"));
}

// The first run without --bom gives the plain bytes. The second run over the same header rewrites
// both files, each starting with the three-byte UTF-8 byte-order mark EF BB BF followed by the
// same content.
TEST_F(WriteModeTest, ByteOrderMarkStartsEveryWrittenFileWhenAskedFor) {
  const fs::path header =
      folder_.Write("SDK/Atlas.framework/Headers/Route.h", "// \xE5\x9C\xB0\xE5\x9B\xBE\nint A(void);\n");
  const fs::path unit = header.parent_path() / "iOSApi.Route.pas";
  const fs::path include = header.parent_path() / "FrameworkDylibPath_Atlas.inc";

  ASSERT_EQ(RunCli({"--write", header.string()}).status, 0);
  const std::string plainUnit = ReadBytes(unit);
  const std::string plainInclude = ReadBytes(include);
  const auto result = RunCli({"--write", "--bom", header.string()});

  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(ReadBytes(unit), "\xEF\xBB\xBF" + plainUnit);
  EXPECT_EQ(ReadBytes(include), "\xEF\xBB\xBF" + plainInclude);
}

TEST_F(WriteModeTest, UsageErrors) {
  const fs::path header = folder_.Write("Route.h", "int A(void);\n");
  // The cases are --write with no header, standard input ("-") with --write, --mode or --unit-name
  // together with --write, --out-dir without --write, and an empty --out-dir.
  const std::vector<std::vector<std::string>> cases = {
      {"--write"},
      {"--write", "-"},
      {"--write", "--mode", "simple", header.string()},
      {"--write", "--unit-name", "X", header.string()},
      {"--out-dir", folder_.Path().string(), header.string()},
      {"--write", "--out-dir", "", header.string()},
  };
  for (const auto& args : cases) {
    const auto result = RunCli(args);
    // The message shows only the first and last argument, which is enough to tell the cases apart.
    EXPECT_EQ(result.status, 2) << args.front() << " " << args.back();
    EXPECT_NE(result.err, "");
  }
  // No case writes a unit, so usage errors are caught before any header is converted.
  EXPECT_FALSE(fs::exists(folder_.Path() / "iOSApi.Route.pas"));
}

}  // namespace
}  // namespace korvane::cli
