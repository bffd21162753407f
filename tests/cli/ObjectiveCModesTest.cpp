/*
 * Drives the command-line program in-process in its Objective-C conversion modes, feeding text on
 * standard input and comparing the captured streams. Each test first resets the shared
 * ConversionState, so type names and declarations recorded by an earlier run cannot change its
 * output. Converted lines end in CRLF, while warnings on the error stream end in LF. Generated
 * interfaces carry fresh GUIDs, so MaskGuids replaces them before the output is compared byte for
 * byte.
 */
#include <gtest/gtest.h>

#include <regex>

#include "CliTestSupport.h"
#include "lineservices/ConversionState.h"
#include "lineservices/Utf8Text.h"

namespace korvane::cli {
namespace {

using testing::RunCli;

class ObjectiveCModesTest : public ::testing::Test {
 protected:
  // The reset runs before every test, so each one starts from the same conversion state whichever
  // tests ran before it.
  void SetUp() override { ConversionState().Reset(); }

  // Only braced, upper-case 8-4-4-4-12 hex GUIDs become "{GUID}"; any other form stays as it is
  // and would fail the exact comparison. The static regex is compiled once and shared by every
  // call.
  static std::string MaskGuids(const std::string& AText) {
    static const std::regex guid("\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}");
    return std::regex_replace(AText, guid, "{GUID}");
  }
};

// Each input line is handled alone: an echo comment, the declaration, then an empty line. A blank
// input line gives two empty lines. A selector with several parts gets a MethodName attribute and
// a joined name. A block parameter declares its event type just before the echo, and that
// declaration is repeated for every line that needs it.
TEST_F(ObjectiveCModesTest, MethodModeConvertsEachLineOnItsOwn) {
  const auto result = RunCli({"--mode", "method"},
                             "- (BOOL)isEqual:(id)object;\n"
                             "\n"
                             "- (void)setObject:(id)obj forKey:(NSString *)key;\n"
                             "- (void)run:(void (^)(BOOL ok))done;\n"
                             "- (void)stop:(void (^)(BOOL ok))done;\n");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  // BOOL becomes Boolean, and the parameter named object comes out as _object; type and set get
  // the same underscore further down.
  EXPECT_EQ(result.out,
            "//- (BOOL)isEqual:(id)object;\r\n"
            "function isEqual(_object:id):Boolean;cdecl;\r\n"
            "\r\n"
            "\r\n"  // the empty line: no name, only the closing empty line
            "//- (void)setObject:(id)obj forKey:(NSString *)key;\r\n"
            "[MethodName('setObject:forKey:')]\r\n"
            "procedure setObjectforKey(obj:id;key:NSString);cdecl;\r\n"
            "\r\n"
            "TBoolean_Event=procedure (ok:Boolean) of object;\r\n"
            "//- (void)run:(void (^)(BOOL ok))done;\r\n"
            "procedure run(done:TBoolean_Event);cdecl;\r\n"
            "\r\n"
            "TBoolean_Event=procedure (ok:Boolean) of object;\r\n"
            "//- (void)stop:(void (^)(BOOL ok))done;\r\n"
            "procedure stop(done:TBoolean_Event);cdecl;\r\n"
            "\r\n");
}

// Each property gives a getter and a setter, and its trailing // comment is copied onto both. A
// line that is not a property produces no output at all, not even an echo. The property named type
// gets a MethodName attribute and the getter name _type.
TEST_F(ObjectiveCModesTest, PropertyModeConvertsEachLineOnItsOwn) {
  const auto result = RunCli({"--mode", "property"},
                             "@property (nonatomic, copy) NSString *title; // \xE6\xA0\x87\xE9\xA2\x98\n"
                             "// not a property\n"
                             "@property (nonatomic) NSInteger type;\n");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out,
            "//@property (nonatomic, copy) NSString *title; // \xE6\xA0\x87\xE9\xA2\x98\r\n"
            "function title:NSString;cdecl;// \xE6\xA0\x87\xE9\xA2\x98\r\n"
            "procedure setTitle(title:NSString);cdecl;// \xE6\xA0\x87\xE9\xA2\x98\r\n"
            "//@property (nonatomic) NSInteger type;\r\n"
            "[MethodName('type')]\r\n"
            "function _type:NSInteger;cdecl;\r\n"
            "procedure setType(_type:NSInteger);cdecl;\r\n");
}

// Instance methods ("-") go into the Foo interface and class methods ("+") into FooClass, which
// derives from NSObjectClass. A TFoo class joins the two through TOCGenericImport. The @interface
// line is echoed once, and the output ends with four empty lines.
TEST_F(ObjectiveCModesTest, InterfaceModeEchoesHeadOnceAndStable) {
  const std::string input = "@interface Foo : NSObject\n- (void)start;\n+ (void)reset;\n@end\n";
  const auto result = RunCli({"--mode", "interface"}, input);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(MaskGuids(result.out),
            "//@interface Foo : NSObject\r\n"
            "Foo=interface(NSObject)//\r\n"
            "['{GUID}']\r\n"
            "\t//- (void)start;\r\n"
            "\tprocedure start;cdecl;\r\n"
            "\t\r\n"
            "end;\r\n"
            "\r\n"
            "FooClass=interface(NSObjectClass)//\r\n"
            "['{GUID}']\r\n"
            "\t//+ (void)reset;\r\n"
            "\tprocedure reset;cdecl;\r\n"
            "\t\r\n"
            "end;\r\n"
            "\r\n"
            "TFoo=class(TOCGenericImport<FooClass,Foo>)\r\n"
            "end;\r\n"
            "\r\n\r\n\r\n\r\n");
}

// In these modes, reading past the end of the input gives empty lines, so an unclosed declaration
// still converts and the run exits with status 0.
TEST_F(ObjectiveCModesTest, WholeInputModesReadPastTheEndAsEmptyLines) {
  // An unclosed method or comment takes an empty line instead of failing.
  const auto method = RunCli({"--mode", "interface"}, "@interface Foo : NSObject\n- (void)go:(int)a\n  with:(int)b\n");
  EXPECT_EQ(method.status, 0) << method.err;
  // The continuation line is echoed with its indent kept, and then the whole declaration is echoed
  // again as one line with its parts joined by spaces.
  EXPECT_NE(method.out.find("\t  //with:(int)b\r\n\t\r\n\t //- (void)go:(int)a   with:(int)b \r\n"), std::string::npos)
      << method.out;

  const auto comment = RunCli({"--mode", "protocol"}, "@protocol P\n/* open\n");
  EXPECT_EQ(comment.status, 0) << comment.err;
  EXPECT_NE(comment.out.find("\t//{ open\r\n\t//\r\n"), std::string::npos) << comment.out;

  // The same text as a whole header: the driver's block has no line past its
  // end, so the declaration is echoed instead.
  const auto simple = RunCli({"--mode", "simple"}, "@protocol P\n/* open\n@end\n");
  EXPECT_EQ(simple.status, 0);
  EXPECT_EQ(simple.out, "\r\n// Korvane: declaration not converted\r\n//@protocol P\r\n///* open\r\n//@end\r\n");
  EXPECT_EQ(simple.err, "korvane-cli: <stdin>:1: warning: declaration not converted\n");
}

// The protocol becomes an interface derived from IObjectiveC, an event type for each method
// (TOnping for ping), and a TFoo class derived from TOCLocal that implements Foo.
TEST_F(ObjectiveCModesTest, ProtocolModeWritesInterfaceAndImplementingClass) {
  const auto result = RunCli({"--mode", "protocol"}, "@protocol Foo <NSObject>\n- (void)ping;\n@end\n");
  EXPECT_EQ(result.status, 0);
  const std::string out = MaskGuids(result.out);
  EXPECT_TRUE(out.starts_with("//@protocol Foo <NSObject>\r\nFoo=interface(IObjectiveC)\r\n\t['{GUID}']\r\n")) << out;
  EXPECT_NE(out.find("TOnping=procedure() of object;\r\n\r\nTFoo=class(TOCLocal,Foo)\r\n"), std::string::npos) << out;
  EXPECT_TRUE(out.ends_with("\tprocedure ping;cdecl;\r\n\t\r\n\t\r\nend;\r\n\r\n\r\n\r\n\r\n\r\n")) << out;
}

// Each input puts a multi-byte character where the converter cuts a fixed number of characters.
// The output must stay valid UTF-8 and still hold the expected declaration, with the character
// dropped whole.
TEST_F(ObjectiveCModesTest, CutsAtFixedCountsTakeWholeCharacters) {
  // A no-break space or byte-order mark where a bracket, or a character
  // where a keyword, is expected: the cut drops it whole.
  struct Case {
    std::string mode;
    std::string input;
    // An empty string is found at position 0 of any output, so the typedef case checks only the
    // status and UTF-8 validity.
    std::string declaration;  // a line the output holds
  };
  const Case cases[] = {
      {"method", "-\xC2\xA0(void)reset;\n", "function reset:(void;cdecl;\r\n"},
      {"method", "-\xEF\xBB\xBF(void)reset;\n", "function reset:(void;cdecl;\r\n"},
      {"method", "- (void)set:\xC2\xA0(int)a;\n", "procedure _set(a:(int);cdecl;\r\n"},
      {"simple", "@interface Foo : NSObject\n+\xEF\xBB\xBF(void)reset;\n@end\n", "\tfunction reset:(void;cdecl;\r\n"},
      {"unit", "@interface Foo : NSObject\n-\xC2\xA0(void)reset;\n@end\n", "\tfunction reset:(void;cdecl;\r\n"},
      {"protocol", "@protocol Foo\n-\xC2\xA0(void)reset;\n@end\n", "\tfunction reset:(void;cdecl;\r\n"},
      {"property", "NSData \xE6\x97\xA5*references;\n", "function references:;cdecl;\r\n"},
      {"typedef", "Part\xF0\x9F\x98\x80 t;\n", ""},
  };
  for (const auto& c : cases) {
    const auto result = RunCli({"--mode", c.mode}, c.input);
    EXPECT_EQ(result.status, 0) << c.input;
    // A cut made by byte count inside a multi-byte sequence would leave a broken sequence, and
    // this check would fail.
    EXPECT_TRUE(IsValidUtf8(result.out)) << c.mode << ": " << result.out;
    EXPECT_NE(result.out.find(c.declaration), std::string::npos) << c.mode << ": " << result.out;
  }
}

}  // namespace
}  // namespace korvane::cli
