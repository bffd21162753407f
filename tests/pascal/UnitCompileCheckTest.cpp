// The compile check itself: what it supplies for a unit compiled alone
// (attributes dropped, unknown names and units declared) and that the unit's
// own errors remain.
#include <gtest/gtest.h>

#include <string>

#include "pascal/SharedChecker.h"

namespace korvane::pascalcheck {
namespace {

// A unit in the generated layout with ATypes in its type section.
std::string Unit(const std::string& AUses, const std::string& ATypes) {
  return "unit iOSApi.Sample;\r\n\r\ninterface\r\n\r\n{$IFDEF IOS}\r\nuses\r\n" + AUses +
         "\tMacApi.ObjectiveC,\r\n\tiOSApi.Foundation,\r\n\tSysUtils,Types,FMX.Types,Classes;\r\n\r\ntype\r\n" + ATypes +
         "{$ENDIF}\r\n\r\nimplementation\r\n\r\nend.\r\n";
}

TEST(UnitCompileCheck, SuppliesWhatOtherHeadersDeclare) {
  const struct {
    const char* what;
    std::string unit;
  } cases[] = {
      {"bridge classes and a method-name attribute",
       Unit("", "\tSample=interface(NSObject)\r\n\t['{2EFBD82A-65F3-4D85-8F1E-275B5C4070B7}']\r\n"
                "\t\t[MethodName('setName:animated:')]\r\n"
                "\t\tprocedure setNameanimated(name:NSString;animated:Boolean);cdecl;\r\n\tend;\r\n"
                "\tSampleClass=interface(NSObjectClass)\r\n\tend;\r\n"
                "\tTSample=class(TOCGenericImport<SampleClass,Sample>)\r\n\tend;\r\n")},
      {"a unit of another header", Unit("\t//#import \"Other.h\"\r\n\tiOSApi.Other,\r\n", "\tCount=NSInteger;\r\n")},
      {"names of other headers, parents among them",
       Unit("", "\tSample=interface(OtherView)\r\n\t\tfunction owner:OtherOwner;cdecl;\r\n\tend;\r\n"
                "\tSampleClass=interface(OtherViewClass)\r\n\tend;\r\n"
                "\tTSample=class(TOCGenericImport<SampleClass,Sample>)\r\n\tend;\r\n")},
  };
  // Each case is checked on its own, so one failure names its case and prints every error line of
  // that unit.
  for (const auto& c : cases) {
    const CompileResult result = SharedChecker().Check(c.unit);
    EXPECT_TRUE(result.Compiles) << c.what << ": " << testing::PrintToString(result.Errors);
  }
}

// None of these may be papered over: instancetype is a language word, Second is declared by the
// unit itself, and a missing include file is not an error kind the checker learns from.
TEST(UnitCompileCheck, ReportsTheUnitsOwnErrors) {
  const struct {
    const char* what;
    std::string unit;
    const char* error;
  } cases[] = {
      {"a type left out", Unit("", "\tCount=;\r\n"), "(12,8) Error: Illegal expression"},
      {"an Objective-C word left in", Unit("", "\tSample=interface(NSObject)\r\n\t\tfunction init:instancetype;cdecl;\r\n\tend;\r\n"),
       "Identifier not found \"instancetype\""},
      {"a name used before the unit declares it", Unit("", "\tFirst=Second;\r\n\tSecond=Integer;\r\n"),
       "Identifier not found \"Second\""},
      {"a library include that is missing",
       "unit iOSApi.Sample;\ninterface\nimplementation\nprocedure P;cdecl;external {$I Missing.inc};\nend.\n",
       "Fatal: Cannot open include file \"Missing.inc\""},
  };
  for (const auto& c : cases) {
    const CompileResult result = SharedChecker().Check(c.unit);
    // Only the first error is compared, because it is the one that names the cause; later errors
    // may follow from it.
    EXPECT_FALSE(result.Compiles) << c.what;
    // ASSERT ends the test here, so front() is never called on an empty list.
    ASSERT_FALSE(result.Errors.empty()) << c.what;
    EXPECT_NE(result.Errors.front().find(c.error), std::string::npos) << c.what << ": " << result.Errors.front();
  }
}

// The include text is written into the check's own folder, which is passed with -Fi, so the {$I}
// inside the external clause finds it.
TEST(UnitCompileCheck, IncludeFilesComeAlong) {
  const std::string unit =
      "unit iOSApi.Sample;\ninterface\nprocedure P;cdecl;\nimplementation\n"
      "procedure P;cdecl;external {$I FrameworkDylibPath_Sample.inc} name 'P';\nend.\n";
  const CompileResult result =
      SharedChecker().Check(unit, {{"FrameworkDylibPath_Sample.inc", "'Sample.framework\\Sample'"}});
  EXPECT_TRUE(result.Compiles) << testing::PrintToString(result.Errors);
}

// ErrorKind drops the "(line,column) " prefix and replaces quoted names with "_", while upper-case
// keywords, symbols, a bare "identifier" and "<...>" placeholders are kept; for example
// "identifier OF" becomes "identifier _", and unit names after "Can't find unit" are masked even
// though they are unquoted.
TEST(UnitCompileCheck, ErrorKindsMaskNames) {
  const struct {
    const char* error;
    const char* kind;
  } cases[] = {
      {"(12,5) Error: Identifier not found \"OMAnnotation\"", "Error: Identifier not found \"_\""},
      {"(3,1) Fatal: Syntax error, \"=\" expected but \"identifier OF\" found",
       "Fatal: Syntax error, \"=\" expected but \"identifier _\" found"},
      {"(9,9) Fatal: Syntax error, \"BEGIN\" expected but \"END\" found",
       "Fatal: Syntax error, \"BEGIN\" expected but \"END\" found"},
      {"(4,1) Fatal: Syntax error, \"identifier\" expected but \":\" found",
       "Fatal: Syntax error, \"identifier\" expected but \":\" found"},
      {"(5,2) Error: class type expected, but got \"<erroneous type>\"",
       "Error: class type expected, but got \"<erroneous type>\""},
      {"(2,7) Fatal: Can't find unit iOSApi.Other used by iOSApi.Sample", "Fatal: Can't find unit _ used by _"},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorKind(c.error), c.kind);
}

}  // namespace
}  // namespace korvane::pascalcheck
