// The unit made element by element must be the unit the parsed model makes,
// down to the conversion state it leaves behind.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "headerconversion/TOCHeaderFile.h"
#include "headerconversion/UnitAssembly.h"
#include "lineservices/ConversionState.h"
#include "support/WithoutGuids.h"

namespace korvane {
namespace {

// The library include text is handed to both conversions alike, so any difference in the external
// bindings comes from the two paths and not from their arguments.
constexpr const char* kLib = "{$I Lib.inc}";

// Everything the two paths are compared on. The unit is kept with its GUIDs passed through
// WithoutGuids, and the type lists are the comma text of the shared conversion state.
struct Outcome {
  std::string unit;
  UnconvertedDeclarations unconverted;
  std::string pointerTypes;
  std::string allTypes;
  int enumIndex = 0;
};

// Reads the state that ConversionState() returns as it stands right after a conversion, so it has
// to be called before the next Reset, or the other path's lists would be read instead.
Outcome Finish(std::string AUnit, UnconvertedDeclarations AUnconverted) {
  const TConversionState& state = ConversionState();
  return {WithoutGuids(AUnit), std::move(AUnconverted), state.ParsedPointerDataTypes.CommaText(),
          state.ParsedAllDataTypes.CommaText(), state.UnkownEnumIndex};
}

// Parses the whole input into elements first and only then builds the unit; the unconverted
// declarations are taken from the header object after the unit is built.
Outcome ByModel(const LineList& AInput) {
  ConversionState().Reset();
  TOCHeaderFile header;
  header.ParseObjectiveCCodeLines(AInput);
  return Finish(header.GetUnitCodeLines("Demo", kLib, "iOSApi.", "").Text(), header.UnconvertedLines);
}

// Each path resets the shared state before it starts, so neither run sees type names or an
// enumeration count that the other one left behind.
Outcome Streamed(const LineList& AInput) {
  ConversionState().Reset();
  ConvertedHeader converted = ConvertHeaderToUnit(TextLines::Of(AInput), "Demo", kLib, "iOSApi.", "");
  return Finish(converted.Lines.Text(), std::move(converted.UnconvertedLines));
}

// The five fields are compared one by one, so a failure names the part that differs (text,
// unconverted list, pointer types, all types or enumeration count) instead of one opaque mismatch.
void ExpectSame(const LineList& AInput) {
  const Outcome model = ByModel(AInput);
  const Outcome streamed = Streamed(AInput);
  EXPECT_EQ(streamed.unit, model.unit);
  EXPECT_EQ(streamed.unconverted, model.unconverted);
  EXPECT_EQ(streamed.pointerTypes, model.pointerTypes);
  EXPECT_EQ(streamed.allTypes, model.allTypes);
  EXPECT_EQ(streamed.enumIndex, model.enumIndex);
}

// Type names are met while parsing (the block type of a parameter), while
// generating and while building the bodies; the pointer types stand in the
// unit in the order a conversion that parses everything first meets them.
constexpr const char* kTypesEverywhere = R"(//
//  Demo.h
//
#import <Foundation/Foundation.h>
typedef enum { DemoA, DemoB } DemoMode;
@protocol DemoDelegate <NSObject>
- (void)demo:(id<DemoSource>)source didChange:(NSDictionary *)change;
@optional
- (Class)demoClassFor:(id<DemoItem>)item;
@end
enum { DemoLoose = 1 };
@interface DemoView : UIView <DemoDelegate>
@property (nonatomic, weak) id<DemoDelegate> delegate;
- (instancetype)initWithSource:(id<DemoSource>)source;
- (void)loadWith:(void (^)(id<DemoResult> result))handler;
+ (Class)layerClass;
@end
extern NSString * const DemoKey;
void DemoReset(NSDictionary *options, Class kind);
#define DEMO_MAX 8
)";

// Four inputs run through both paths: the header as written, the header without its import, the
// header with an import placed just before the #define, and an empty text. SCOPED_TRACE prints the
// input that failed.
TEST(StreamingConversion, MakesTheModelsUnitAndState) {
  // Drops each "#import" line together with its line end; kTypesEverywhere has exactly one.
  const std::string withoutImport = std::regex_replace(kTypesEverywhere, std::regex("#import[^\n]*\n"), "");
  // Puts a quoted import in front of the one "#define", so an import appears after types,
  // protocols and classes have already been met.
  const std::string lateImport =
      std::regex_replace(kTypesEverywhere, std::regex("#define"), "#import \"Late.h\"\n#define");
  for (const std::string& text : {std::string(kTypesEverywhere), withoutImport, lateImport, std::string()}) {
    SCOPED_TRACE(text);
    ExpectSame(LineList::InputLines(SplitIntoLines(text)));
  }
}

// Covers a category that adopts a protocol, a property whose setter is declared with a different
// type, "close" next to "close:", and a protocol whose two methods differ only in the case of
// "close".
TEST(StreamingConversion, CategoriesAndOverloadedNames) {
  ExpectSame(LineList::InputLines({"#import <Foundation/Foundation.h>", "@interface Demo (Extras) <NSCopying>",
                                   "@property (nonatomic) int count;", "- (void)setCount:(NSNumber *)count;",
                                   "- (void)close;", "- (void)close:(id)sender;", "@end", "@protocol DemoCloser",
                                   "- (void)close;", "- (void)Close:(id)sender;", "@end"}));
}

// Covers class and readonly properties next to an explicit setter of the same name, a class method
// sharing the name "shared", a class property in a category, and a protocol that declares a setter
// for its readonly class property.
TEST(StreamingConversion, ClassAndReadOnlyProperties) {
  ExpectSame(LineList::InputLines({"@interface Demo : NSObject", "@property (class, readonly) Demo *shared;",
                                   "@property (readonly) int level;", "- (void)setLevel:(int)level;",
                                   "+ (Demo *)shared:(id)kind;", "@end", "@interface Demo (Extras)",
                                   "@property (class) int count;", "@end", "@protocol DemoSource",
                                   "@property (class, readonly) int level;", "- (void)setLevel:(int)value;", "@end"}));
}

// The list is built directly rather than with InputLines, so each path has to meet the end of the
// list on its own.
TEST(StreamingConversion, ReadsAnyListPastItsEndAsInput) {
  // A struct left open at the end reads one empty line past the last.
  ExpectSame(LineList{"#import <UIKit/UIKit.h>", "struct DemoPoint {", "  int x;"});
}

TEST(StreamingConversion, UnreadableDeclarationIsEchoedAndLeavesNoTypeNames) {
  // The method whose return type never closes runs the interface's walk past
  // its block, after a method whose block type records the pointer type PClass
  // while parsing.
  const LineList input = LineList::InputLines(
      {"#import <Foundation/Foundation.h>", "enum { DemoA, DemoB };", "@interface DemoOld : NSObject",
       "- (void)load:(void (^)(Class kind))handler;", "- (id source;", "@end", "@interface DemoNew : NSObject",
       "- (void)start;", "@end"});
  // Both paths must agree first; the checks that follow then pin down what that shared outcome is.
  ExpectSame(input);
  const Outcome streamed = Streamed(input);
  // The unconverted list holds the single entry 3.
  EXPECT_EQ(streamed.unconverted, std::vector<int>{3});
  // The one unnamed enumeration takes index 0, which leaves the counter at 1.
  EXPECT_EQ(streamed.enumIndex, 1);
  const std::string& unit = streamed.unit;
  EXPECT_NE(unit.find("\tEnum_Unknow_0=(\r\n"), std::string::npos);
  // The echo runs from DemoOld's opening line through its @end and on into DemoNew's opening line.
  // This is the walk that ran past the block.
  EXPECT_NE(unit.find("\t// Korvane: declaration not converted\r\n\t//@interface DemoOld : NSObject\r\n"
                      "\t//- (void)load:(void (^)(Class kind))handler;\r\n\t//- (id source;\r\n\t//@end\r\n"
                      "\t//@interface DemoNew : NSObject\r\n"),
            std::string::npos);
  // Although its opening line was swallowed into the echo, DemoNew is still converted in full,
  // with its loader.
  EXPECT_NE(unit.find("\tDemoNew=interface(NSObject)//\r\n"), std::string::npos);
  EXPECT_NE(unit.find("function DemoNew_FakeLoader"), std::string::npos);
  // The unreadable interface gets no loader, and PClass is absent even though the block parameter
  // of load: recorded it while parsing.
  EXPECT_EQ(unit.find("DemoOld_FakeLoader"), std::string::npos);
  EXPECT_EQ(unit.find("PClass"), std::string::npos);
}

}  // namespace
}  // namespace korvane
