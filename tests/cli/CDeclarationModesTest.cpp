/*
 * Runs the command-line converter on small C headers. The tests check the default unit mode, the
 * unit and library names taken from a file's path or from options, and the enum, struct and
 * typedef modes. Each test starts with the shared ConversionState reset and a fresh temporary
 * folder named from the random seed and the test's name; the folder is removed afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "CliTestSupport.h"
#include "lineservices/ConversionState.h"

namespace korvane::cli {
namespace {

using testing::RunCli;

class CDeclarationModesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // ConversionState outlives a single run; without this reset, counters such as the enumeration
    // numbers would carry over from an earlier test.
    ConversionState().Reset();
    dir_ = std::filesystem::temp_directory_path() /
           ("korvane-cdecl-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string WriteFile(const std::filesystem::path& ARelative, const std::string& ABytes) {
    const auto path = dir_ / ARelative;
    std::filesystem::create_directories(path.parent_path());
    // Written in binary, so the bytes reach the converter with no line-ending translation.
    std::ofstream(path, std::ios::binary) << ABytes;
    return path.string();
  }

  // The converter ends lines with CR LF; output with no such break is returned whole.
  static std::string FirstLine(const std::string& AOut) { return AOut.substr(0, AOut.find("\r\n")); }

  std::filesystem::path dir_;
};

constexpr const char* kCFunction = "void Reset(void);\n";

TEST_F(CDeclarationModesTest, UnitIsTheDefaultModeAndNamedFromTheFile) {
  // The name tests that an upper-case extension is dropped and that the plus becomes an
  // underscore, giving the unit iOSApi.Route_Extra.
  const std::string file = WriteFile("Route+Extra.H", kCFunction);
  const auto result = RunCli({file});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(FirstLine(result.out), "unit iOSApi.Route_Extra;");
  // With no framework folder in the path, the library include falls back to the name Unknow.
  EXPECT_NE(result.out.find("external {$I FrameworkDylibPath_Unknow.inc} name _PU + 'Reset';\r\n"),
            std::string::npos);
  EXPECT_TRUE(result.out.ends_with("{$ENDIF}\r\n\r\nend.\r\n\r\n"));
}

TEST_F(CDeclarationModesTest, HeaderInsideFrameworkNamesItsLibrary) {
  // The Atlas.framework folder in the path gives the library include FrameworkDylibPath_Atlas.
  const std::string file = WriteFile("SDK/Atlas.framework/Headers/Route.h", kCFunction);
  const auto derived = RunCli({"--mode", "unit", file});
  EXPECT_NE(derived.out.find("external {$I FrameworkDylibPath_Atlas.inc} name _PU + 'Reset';"), std::string::npos);

  // The text given to --lib is used as written, quotes included, in place of the derived include.
  const auto given = RunCli({"--lib", "'libatlas.a'", file});
  EXPECT_NE(given.out.find("external 'libatlas.a' name _PU + 'Reset';"), std::string::npos);
}

TEST_F(CDeclarationModesTest, OptionsOverTheDerivedSettings) {
  const std::string file = WriteFile("Route.h", "#import \"MapTypes.h\"\n");
  // The name, prefix and suffix options also shape the uses clause, where the imported MapTypes.h
  // becomes Demo.MapTypes_iOSApi.
  const auto result = RunCli({"--unit-name", "Atlas", "--prefix", "Demo.", "--suffix", "_iOSApi", file});
  EXPECT_EQ(FirstLine(result.out), "unit Demo.Atlas_iOSApi;");
  EXPECT_NE(result.out.find("\r\n\tDemo.MapTypes_iOSApi,\r\n"), std::string::npos);
}

TEST_F(CDeclarationModesTest, StandardInputHasNoUnitName) {
  // Standard input has no file name, so the unit name is empty unless it is given.
  EXPECT_EQ(FirstLine(RunCli({}, kCFunction).out), "unit iOSApi.;");
  EXPECT_EQ(FirstLine(RunCli({"--unit-name", "Piped"}, kCFunction).out), "unit iOSApi.Piped;");
}

// Anonymous enums are numbered in one sequence for the whole run: two files with two enums each
// give Enum_Unknow_0 to Enum_Unknow_3, not 0 and 1 twice.
TEST_F(CDeclarationModesTest, EnumerationNumbersContinueFromFileToFile) {
  const std::string header = "enum {\n  A = 1,\n  B = 2\n};\nenum {\n  C,\n  D\n};\n";
  const std::string first = WriteFile("First.h", header);
  const std::string second = WriteFile("Second.h", header);
  const auto result = RunCli({first, second});
  EXPECT_EQ(result.status, 0);
  for (const char* head : {"\tEnum_Unknow_0=(\r\n", "\tEnum_Unknow_1=(\r\n", "\tEnum_Unknow_2=(\r\n",
                           "\tEnum_Unknow_3=(\r\n"}) {
    EXPECT_NE(result.out.find(head), std::string::npos) << head;
  }
}

TEST_F(CDeclarationModesTest, EnumAndStructTakeTheWholeInput) {
  // The whole input is echoed as comments before the converted type, and the enum becomes a Mode_
  // list with an Integer alias.
  EXPECT_EQ(RunCli({"--mode", "enum"}, "typedef enum {\n    ModeA = 1,\n} Mode;\n").out,
            "//typedef enum {\r\n    //ModeA = 1,\r\n//} Mode;\r\n//typedef enum {\r\nMode_=(\r\n"
            "    ModeA = 1//,\r\n);\r\nMode=Integer;\r\n\r\n\r\n\r\n\r\n");
  // A struct gives the record and, besides it, a pointer type, an array type and a pointer to the
  // array.
  EXPECT_EQ(RunCli({"--mode", "struct"}, "typedef struct {\n  int a;\n} Pair;\n").out,
            "//typedef struct {\r\n  //int a;\r\n//} Pair;\r\n//typedef struct {\r\nPair=record\r\n"
            "\ta:Integer;\r\nend;\r\nPPair=^Pair;\r\nPairArray=array of Pair;\r\nPPairArray=^PairArray;\r\n"
            "\r\n\r\n\r\n\r\n");
}

TEST_F(CDeclarationModesTest, TypedefConvertsEachLineOnItsOwn) {
  // Each line is converted on its own: the empty line stays empty, the trailing comment gets its
  // own line, and the block typedef becomes a procedure of object type.
  const auto result = RunCli({"--mode", "typedef"},
                             "typedef NSInteger Level;\n\ntypedef int Count; // items\ntypedef void (^Done)(BOOL ok);\n");
  EXPECT_EQ(result.out,
            "//typedef NSInteger Level;\r\n\r\n//typedef NSInteger Level;\r\nLevel=NSInteger;\r\n"
            "//typedef int Count; // items\r\n// items\r\n//typedef int Count; // items\r\nCount=Integer;\r\n"
            "TDoneEvent=procedure (ok:Boolean) of object;\r\n"
            "//typedef void (^Done)(BOOL ok);\r\n\r\n//typedef void (^Done)(BOOL ok);\r\n");
}

}  // namespace
}  // namespace korvane::cli
