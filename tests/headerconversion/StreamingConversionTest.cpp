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

constexpr const char* kLib = "{$I Lib.inc}";

struct Outcome {
  std::string unit;  // or the error
  std::string pointerTypes;
  std::string allTypes;
  int enumIndex = 0;
};

Outcome Finish(std::string AUnit) {
  const TConversionState& state = ConversionState();
  return {WithoutGuids(AUnit), state.ParsedPointerDataTypes.CommaText(), state.ParsedAllDataTypes.CommaText(),
          state.UnkownEnumIndex};
}

Outcome ByModel(const LineList& AInput) {
  ConversionState().Reset();
  try {
    TOCHeaderFile header;
    header.ParseObjectiveCCodeLines(AInput);
    return Finish(header.GetUnitCodeLines("Demo", kLib, "iOSApi.", "").Text());
  } catch (const EListError& error) {
    return Finish(error.what());
  }
}

Outcome Streamed(const LineList& AInput) {
  ConversionState().Reset();
  try {
    return Finish(ConvertHeaderToUnit(AInput, "Demo", kLib, "iOSApi.", "").Text());
  } catch (const EListError& error) {
    return Finish(error.what());
  }
}

void ExpectSame(const LineList& AInput) {
  const Outcome model = ByModel(AInput);
  const Outcome streamed = Streamed(AInput);
  EXPECT_EQ(streamed.unit, model.unit);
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

TEST(StreamingConversion, MakesTheModelsUnitAndState) {
  const std::string withoutImport = std::regex_replace(kTypesEverywhere, std::regex("#import[^\n]*\n"), "");
  const std::string lateImport =
      std::regex_replace(kTypesEverywhere, std::regex("#define"), "#import \"Late.h\"\n#define");
  for (const std::string& text : {std::string(kTypesEverywhere), withoutImport, lateImport, std::string()}) {
    SCOPED_TRACE(text);
    ExpectSame(LineList::InputLines(SplitIntoLines(text)));
  }
}

TEST(StreamingConversion, CategoriesAndOverloadedNames) {
  ExpectSame(LineList::InputLines({"#import <Foundation/Foundation.h>", "@interface Demo (Extras) <NSCopying>",
                                   "@property (nonatomic) int count;", "- (void)setCount:(NSNumber *)count;",
                                   "- (void)close;", "- (void)close:(id)sender;", "@end", "@protocol DemoCloser",
                                   "- (void)close;", "- (void)Close:(id)sender;", "@end"}));
}

TEST(StreamingConversion, ReadsAnyListPastItsEndAsInput) {
  // A struct left open at the end reads one empty line past the last.
  ExpectSame(LineList{"#import <UIKit/UIKit.h>", "struct DemoPoint {", "  int x;"});
}

TEST(StreamingConversion, ParseErrorLeavesNoTraceOfWhatWasGenerated) {
  // The unnamed enumeration is generated before the interface whose untyped
  // method runs its walk past the block; the model would not have got that far.
  const LineList input = LineList::InputLines({"#import <Foundation/Foundation.h>", "enum { DemoA, DemoB };",
                                                "@interface DemoOld : NSObject", "- source;", "@end"});
  const Outcome streamed = Streamed(input);
  EXPECT_EQ(streamed.unit, ByModel(input).unit);
  EXPECT_EQ(streamed.unit.rfind("List index out of bounds", 0), 0u);
  EXPECT_EQ(streamed.enumIndex, 0);
}

}  // namespace
}  // namespace korvane
