/*
 * Runs the command-line converter through RunCli and checks its output bytes, its standard error
 * and its exit status: 0 on success, 1 when an input or the output fails, 2 for a usage error. The
 * cases cover the simple and cfunction modes, several inputs and standard input in one run, the
 * byte order mark, unreadable and oversized inputs, declarations that are not converted, and
 * output that cannot be written. They also check that every mode the window offers is known. Each
 * test resets ConversionState and works in its own temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "CliTestSupport.h"
#include "cli/Modes.h"
#include "lineservices/ConversionState.h"

namespace korvane::cli {
namespace {

using testing::RunCli;

class CliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Reset first, so converter state left by an earlier test cannot change this test's output.
    ConversionState().Reset();
    dir_ = std::filesystem::temp_directory_path() /
           ("korvane-cli-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string WriteFile(const std::string& AName, const std::string& ABytes) {
    const auto path = dir_ / AName;
    // Binary, so line endings such as a lone CR reach the converter unchanged.
    std::ofstream(path, std::ios::binary) << ABytes;
    return path.string();
  }

  std::filesystem::path dir_;
};

TEST_F(CliTest, CFunctionModeConvertsTheWholeInputAsOneDeclaration) {
  // The two lines are echoed, then joined with their indentation into one line and converted as a
  // single function.
  const auto result = RunCli({"--mode", "cfunction"}, "int Sum(int a,\n        int b);\n");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out,
            "//int Sum(int a,\r\n"
            "        //int b);\r\n"
            " //int Sum(int a,         int b);\r\n"
            "{} function Sum(a:Integer;b:Integer):Integer;cdecl;\r\n");
}

TEST_F(CliTest, SimpleModeReadsUtf8WithByteOrderMarkAndAnyLineBreak) {
  // The lines end in CR LF, CR and LF in turn. All three count as breaks, and the output uses CR
  // LF throughout.
  const std::string input =
      "\xEF\xBB\xBF// \xE5\x9C\xB0\xE5\x9B\xBE\r\n"  // BOM, then a Chinese comment
      "float Half(float v);\r"
      "// end\n";
  const auto result = RunCli({"--mode", "simple"}, input);
  EXPECT_EQ(result.status, 0);
  // Simple mode starts its output with an empty line and comments each comment line out again,
  // which gives the four slashes.
  EXPECT_EQ(result.out,
            "\r\n"
            "//// \xE5\x9C\xB0\xE5\x9B\xBE\r\n"
            "//float Half(float v);\r\n"
            "{} function Half(v:single):single;cdecl;\r\n"
            "//// end\r\n");
}

TEST_F(CliTest, SimpleModeOfEmptyInputIsOneEmptyLine) {
  // Empty input still gives the leading empty line.
  EXPECT_EQ(RunCli({"--mode", "simple"}).out, "\r\n");
}

TEST_F(CliTest, SeveralFilesAreConvertedInOrderAndDashReadsStandardInput) {
  const std::string first = WriteFile("First.h", "// one\n");
  const std::string second = WriteFile("Second.h", "// two\n");
  // The dash reads standard input at its place among the files, so its text comes second.
  const auto result = RunCli({"--mode", "simple", first, "-", second}, "// stdin\n");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "\r\n//// one\r\n\r\n//// stdin\r\n\r\n//// two\r\n");
}

TEST_F(CliTest, ByteOrderMarkStartsTheOutputOnceForAllInputs) {
  const std::string first = WriteFile("First.h", "// one\n");
  // The mark is written once, before all the output, and not before each input.
  const auto result = RunCli({"--mode", "simple", "--bom", first, "-"}, "// stdin\n");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "\xEF\xBB\xBF\r\n//// one\r\n\r\n//// stdin\r\n");
}

TEST_F(CliTest, UnreadableFileIsReportedAndTheOthersStillConverted) {
  const std::string good = WriteFile("Good.h", "// ok\n");
  const std::string missing = (dir_ / "Missing.h").string();
  // The folder is the third input. A failed input sets status 1, but the inputs after it are still
  // converted.
  const auto result = RunCli({"--mode", "simple", missing, good, dir_.string()});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "\r\n//// ok\r\n");
  EXPECT_EQ(result.err,
            "korvane-cli: " + missing + ": Cannot open file \"" + missing +
                "\". No such file or directory\n"
                "korvane-cli: " + dir_.string() + ": Cannot open file \"" + dir_.string() +
                "\". Is a directory\n");
}

TEST_F(CliTest, AnAbsolutePathIsAFileNotAnOption) {
  // Windows programs often take "/x" for an option; here it is always a file.
  const auto result = RunCli({"/no-such-folder/Missing.h"});
  // A leading slash is read as a path, so the run fails to open a file instead of reporting an
  // unknown option with status 2.
  EXPECT_EQ(result.status, 1);
  EXPECT_TRUE(result.err.starts_with("korvane-cli: /no-such-folder/Missing.h: Cannot open file"))
      << result.err;
}

TEST_F(CliTest, UnreadableDeclarationIsEchoedAndWarnedOfWithoutFailing) {
  // A method left open at the end of an interface block walks past the block.
  const std::string text = "// before\n@interface Foo : NSObject\n- (void)foo\n@end\n// after\n";
  const std::string file = WriteFile("Old.h", text);
  const std::string warnings = "korvane-cli: " + file + ":2: warning: declaration not converted\n"
                               "korvane-cli: <stdin>:2: warning: declaration not converted\n";
  const std::string simple =
      "\r\n//// before\r\n// Korvane: declaration not converted\r\n//@interface Foo : NSObject\r\n"
      "//- (void)foo\r\n//@end\r\n//// after\r\n";

  const auto result = RunCli({"--mode", "simple", file, "-"}, text);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, warnings);
  EXPECT_EQ(result.out, simple + simple);

  // Unit mode, the default, keeps the same commented lines indented inside the unit.
  const auto unit = RunCli({file, "-"}, text);
  EXPECT_EQ(unit.status, 0);
  EXPECT_EQ(unit.err, warnings);
  EXPECT_NE(unit.out.find("\t// Korvane: declaration not converted\r\n\t//@interface Foo : NSObject\r\n"
                          "\t//- (void)foo\r\n\t//@end\r\n\t//// after\r\n"),
            std::string::npos)
      << unit.out;
}

TEST_F(CliTest, UsageErrorsExitWithTwoAndWriteNothingToStandardOutput) {
  // Each case must end with status 2 before anything is written to standard output.
  const struct {
    std::vector<std::string> args;
    std::string errStart;
  } cases[] = {
      {{"--mode", "nonsense"}, "korvane-cli: unknown mode 'nonsense' (modes: simple, "},
      {{"--no-such-option"}, "The following argument was not expected: --no-such-option"},
      {{"--mode"}, "--mode: 1 required TEXT missing"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const auto result = RunCli(c.args, "// input\n");
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_TRUE(result.err.starts_with(c.errStart)) << result.err;
  }
}

TEST_F(CliTest, InputsLargerThanTheLimitAreReported) {
  // "Large.h" is 14 bytes, one more than allowed; "Fits.h" exactly 13.
  const std::string large = WriteFile("Large.h", "int Aa(void);\n");
  const std::string fits = WriteFile("Fits.h", "int A(void);\n");
  // The limit takes a byte count or a size with a unit such as 1k, and an unknown word is a usage
  // error. An input over the limit is reported with status 1, while the next input still converts.
  const struct {
    std::vector<std::string> args;
    std::string input;
    int status;
    std::string err;
  } cases[] = {
      {{"--max-input", "13", "--mode", "simple", large, fits}, "", 1,
       "korvane-cli: " + large + ": input too large\n"},
      {{"--max-input", "13", "--mode", "simple"}, "int Aa(void);\n", 1, "korvane-cli: <stdin>: input too large\n"},
      {{"--max-input", "1k", "--mode", "simple", large}, "", 0, ""},
      {{"--max-input", "many", large}, "", 2, "--max-input: many unit not recognized"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const auto result = RunCli(c.args, c.input);
    EXPECT_EQ(result.status, c.status);
    EXPECT_TRUE(result.err.starts_with(c.err)) << result.err;
  }
  EXPECT_NE(RunCli({"--max-input", "13", "--mode", "simple", large, fits}).out.find("//int A(void);"), std::string::npos)
      << "the input within the limit is still converted";
}

TEST_F(CliTest, OutputThatCannotBeWrittenFailsTheRun) {
  const std::string header = WriteFile("Route.h", "int Count(void);\n");
  // Each case writes to standard output in its own way: a simple listing, a unit listing of two
  // files, the help text, and a --write run whose unit file is still written.
  const std::vector<std::vector<std::string>> cases = {
      {"--mode", "simple", "-"},
      {header, header},
      {"--help"},
      {"--write", "--lib", "'libroute.a'", header},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(::testing::PrintToString(args));
    std::ostringstream out;
    // A stream with badbit set refuses every write.
    out.setstate(std::ios::badbit);
    const auto result = testing::RunCliWithOutput(args, out, "// input\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "korvane-cli: standard output: cannot write\n");
  }
  EXPECT_TRUE(std::filesystem::exists(dir_ / "iOSApi.Route.pas"))
      << "a listing that cannot be written does not stop the writing";
}

TEST_F(CliTest, EveryModeOfTheWindowIsKnown) {
  // These are the mode names the window offers, and FindMode must find each one.
  for (const char* name : {"simple", "unit", "interface", "protocol", "enum", "struct", "cfunction",
                           "method", "property", "typedef"}) {
    EXPECT_NE(FindMode(name), nullptr) << name;
  }
}

TEST_F(CliTest, HelpAndVersionSucceed) {
  const auto help = RunCli({"--help"});
  EXPECT_EQ(help.status, 0);
  // The help text must at least list the --mode option.
  EXPECT_NE(help.out.find("--mode"), std::string::npos);
  const auto version = RunCli({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_TRUE(version.out.starts_with("korvane-cli ")) << version.out;
}

}  // namespace
}  // namespace korvane::cli
