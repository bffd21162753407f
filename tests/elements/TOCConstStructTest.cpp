/*
 * Checks how TOCConstStruct turns one Objective-C constant or exported-variable line into Pascal.
 * Each test parses a line with ParseOCCodeLine and then reads three things: the parsed fields
 * ConstType, ConstDataType and ConstName; the interface lines from GenerateODCodeLines; and the
 * accessor body from GetImple, which takes a library expression and ParsedTypeNames. Exported
 * variables become a Pascal function whose body calls a Cocoa...Const helper. Other constants give
 * a single Name=Type line and no accessor. The fixture resets the shared ConversionState before
 * each test, so no test depends on state left by another.
 */
#include <gtest/gtest.h>

#include "elements/TOCConstStruct.h"
#include "lineservices/ConversionState.h"

namespace korvane {
namespace {

using Lines = std::vector<std::string>;

// Passed to GetImple as the library argument. The expected accessor bodies copy it verbatim as the
// first argument of the Cocoa...Const call.
constexpr const char* kLib = "{$I FrameworkDylibPath_Unknow.inc}";

class ConstTest : public ::testing::Test {
 protected:
  // ConversionState holds settings and counters shared by every element. Resetting it here keeps
  // each test independent of the order the tests run in.
  void SetUp() override { ConversionState().Reset(); }
};

// Traces one line end to end. The trailing "// posted" is left out of the parsed fields, and the
// star is joined to the type as "NSString*". The echo keeps the whole source line behind "//", and
// the declaration keeps the comment after its semicolon. GetImple ends every line with CR LF.
TEST_F(ConstTest, WorkedExample) {
  TOCConstStruct c;
  c.ParseOCCodeLine("extern NSString *ModeChangedNotice; // posted");
  EXPECT_EQ(c.ConstType, "extern");
  EXPECT_EQ(c.ConstDataType, "NSString*");
  EXPECT_EQ(c.ConstName, "ModeChangedNotice");
  EXPECT_EQ(c.GenerateODCodeLines().Lines(),
            (Lines{"//extern NSString *ModeChangedNotice; // posted",
                   "function ModeChangedNotice:NSString;// posted"}));
  EXPECT_EQ(c.GetImple(kLib, ParsedTypeNames()),
            "function ModeChangedNotice:NSString;\r\n"
            "begin\r\n"
            "\tResult:=CocoaNSStringConst({$I FrameworkDylibPath_Unknow.inc}, 'ModeChangedNotice');\r\n"
            "end;\r\n");
}

TEST_F(ConstTest, DeclarationsAndAccessors) {
  // One row per source line: the fields expected after parsing, and the one declaration line that
  // follows the echo.
  struct Case {
    std::string line;
    std::string constType;
    std::string dataType;
    std::string name;
    std::string declaration;
    std::string accessorType;  // the Pascal type the accessor reads; empty: no accessor
  };
  // The rows show when a variable is external, meaning ConstType is "extern" and an accessor is
  // built. The line must start with "extern" or an export macro. A "const" right after "extern"
  // clears ConstType and leaves only a Name=Type line, while a "const" after the type or after an
  // export macro does not. "static" is kept as ConstType but gets no accessor, and its "= 8" stays
  // part of the name. Types are mapped, for example int to Integer, unsigned int to Cardinal and
  // BOOL to Boolean.
  const Case cases[] = {
      {"extern int ModeCount;", "extern", "int", "ModeCount", "function ModeCount:Integer;",
       "Integer"},
      {"const NSInteger ModeMax;", "", "NSInteger", "ModeMax", "ModeMax=NSInteger;", ""},
      {"extern const CGFloat ModeScale;", "", "CGFloat", "ModeScale", "ModeScale=CGFloat;", ""},
      {"static const int ModeLimit = 8;", "static", "int", "ModeLimit = 8", "ModeLimit = 8=Integer;", ""},
      // The type written before "const ": the most common constant of iOS headers.
      {"extern NSString * const ModeKey;", "extern", "NSString*", "ModeKey", "function ModeKey:NSString;",
       "NSString"},
      {"FOUNDATION_EXPORT NSString * const ModeKey;", "extern", "NSString*", "ModeKey",
       "function ModeKey:NSString;",
       "NSString"},
      {"UIKIT_EXTERN CGFloat const ModeWidth; // points", "extern", "CGFloat", "ModeWidth",
       "function ModeWidth:CGFloat;// points",
       "CGFloat"},
      {"extern NSString *const ModeKey;", "extern", "NSString*", "ModeKey", "function ModeKey:NSString;",
       "NSString"},
      {"extern NSString* const ModeKey;", "extern", "NSString*", "ModeKey", "function ModeKey:NSString;",
       "NSString"},
      {"extern unsigned int const ModeBits;", "extern", "unsigned int", "ModeBits",
       "function ModeBits:Cardinal;",
       "Cardinal"},
      {"NSString * const ModeLocal;", "", "NSString*", "ModeLocal", "ModeLocal=NSString;", ""},
      // An export macro before "const " exports the variable as one after the type does.
      {"FOUNDATION_EXPORT const CGFloat ModeGap;", "extern", "CGFloat", "ModeGap", "function ModeGap:CGFloat;",
       "CGFloat"},
      {"UIKIT_EXTERN NSString *const ModeKey;", "extern", "NSString*", "ModeKey", "function ModeKey:NSString;",
       "NSString"},
      // Exported variables written without "extern" or "const".
      {"APPKIT_EXPORT NSString *ModeNotice;", "extern", "NSString*", "ModeNotice", "function ModeNotice:NSString;",
       "NSString"},
      {"APPKIT_EXPORT\tNSString\t*ModeNotice; // posted", "extern", "NSString*", "ModeNotice",
       "function ModeNotice:NSString;// posted", "NSString"},
      {"GS_EXPORT BOOL ModeOn;", "extern", "BOOL", "ModeOn", "function ModeOn:Boolean;", "Boolean"},
  };
  // Each row gets a fresh element so fields parsed from one line cannot carry into the next. Each
  // check streams the line so a failure names its row.
  for (const auto& c : cases) {
    TOCConstStruct e;
    e.ParseOCCodeLine(c.line);
    EXPECT_EQ(e.ConstType, c.constType) << c.line;
    EXPECT_EQ(e.ConstDataType, c.dataType) << c.line;
    EXPECT_EQ(e.ConstName, c.name) << c.line;
    // For every row the output is exactly two lines: the source behind "//", then the declaration.
    EXPECT_EQ(e.GenerateODCodeLines().Lines(), (Lines{"//" + c.line, c.declaration})) << c.line;
    const std::string imple = e.GetImple(kLib, ParsedTypeNames());
    if (c.accessorType.empty()) {
      EXPECT_EQ(imple, "") << c.line;
    } else {
      const std::string& type = c.accessorType;
      // The expected accessor is rebuilt from the row. For ModeGap with type CGFloat it reads
      // "function ModeGap:CGFloat;", then a body assigning Result from CocoaCGFloatConst(kLib,
      // 'ModeGap').
      EXPECT_EQ(imple, "function " + c.name + ":" + type + ";\r\nbegin\r\n\tResult:=Cocoa" + type + "Const(" +
                           kLib + ", '" + c.name + "');\r\nend;\r\n")
          << c.line;
    }
  }
}

// Without a closing semicolon no interface lines are produced. GetImple still builds an accessor
// from the parsed data type while the name stays empty. The plain text L stands in the library
// position.
TEST_F(ConstTest, WithoutSemicolonGeneratesNothing) {
  TOCConstStruct c;
  c.ParseOCCodeLine("extern NSString *ModeKey");
  EXPECT_TRUE(c.GenerateODCodeLines().Empty());
  EXPECT_EQ(c.GetImple("L", ParsedTypeNames()), "function :NSString;\r\nbegin\r\n\tResult:=CocoaNSStringConst(L, '');\r\nend;\r\n");
}

// A line ending after a pointer type gives neither interface lines nor an accessor.
TEST_F(ConstTest, ReturnTypeLineOfAnExportedFunctionHasNoAccessor) {
  TOCConstStruct c;
  c.ParseOCCodeLine("GS_EXPORT const char *");
  EXPECT_TRUE(c.GenerateODCodeLines().Empty());
  EXPECT_EQ(c.GetImple("L", ParsedTypeNames()), "");
}

// A block-typed variable adds a method-pointer type named T plus the variable name plus Event to
// PreDatatypeDeclareStringList. Its BOOL parameter is mapped to Boolean.
TEST_F(ConstTest, BlockTypeDeclaredAhead) {
  TOCConstStruct c;
  c.ParseOCCodeLine("extern void (^ModeHandler)(BOOL ok);");
  EXPECT_EQ(c.PreDatatypeDeclareStringList.Lines(),
            (Lines{"TModeHandlerEvent=procedure (ok:Boolean) of object;"}));

  // A "const " inside the parameters leaves the variable external.
  TOCConstStruct withConst;
  // Compared with the first element: the parameter's "const" changes neither the data type nor the
  // extern classification, and exactly one pre-declaration is still added.
  withConst.ParseOCCodeLine("extern void (^ModeHandler)(const int ok);");
  EXPECT_EQ(withConst.ConstType, "extern");
  EXPECT_EQ(withConst.ConstDataType, c.ConstDataType);
  EXPECT_EQ(withConst.PreDatatypeDeclareStringList.Count(), 1);
}

}  // namespace
}  // namespace korvane
