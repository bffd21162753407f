/*
 * Checks how TOCHeaderFile walks Objective-C input: @interface and @protocol blocks, method and
 * property lines outside any block, forward declarations, blocks it cannot convert, and a longer
 * header full of comments. An interface becomes an instance interface, a Class-suffixed interface
 * for class methods, and a T class joining the two, with every member preceded by its echoed
 * source line. A block the walk cannot close is echoed as comments under a marker, and the 1-based
 * number of its first line goes into UnconvertedLines. Generated output is compared with GUID
 * lines masked.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "elements/GuidMask.h"
#include "elements/TOCClassStruct.h"
#include "elements/TOCProcedureStruct.h"
#include "elements/TOCPropertyStruct.h"
#include "elements/TOCProtocolStruct.h"
#include "headerconversion/TOCHeaderFile.h"
#include "lineservices/ConversionState.h"

namespace korvane {
namespace {

using Lines = std::vector<std::string>;
using testing::MaskGuids;

// Splits the text into lines and wraps them as input lines for ParseObjectiveCCodeLines.
LineList Input(std::string_view AText) { return LineList::InputLines(SplitIntoLines(AText)); }

class ObjectiveCWalkTest : public ::testing::Test {
 protected:
  void SetUp() override { ConversionState().Reset(); }
  TOCHeaderFile header_;
};

TEST_F(ObjectiveCWalkTest, InterfaceBlockEchoesItsHeadLineTwice) {
  header_.ParseObjectiveCCodeLines(Input(
      "@interface Foo : NSObject <Bar>\n- (void)start;\n+ (instancetype)shared;\n@property (nonatomic) int count;\n@end\n"
      "- (void)after;\n"));
  // The block and the trailing method line make two elements.
  ASSERT_EQ(header_.OCElementStructList.size(), 2u);
  auto* element = dynamic_cast<TOCClassStruct*>(header_.OCElementStructList[0].get());
  ASSERT_NE(element, nullptr);
  // The three members are start, shared and the count property.
  EXPECT_EQ(element->OCCodeLineElementStructList.size(), 3u);
  // Instance members go to Foo, the class method shared goes to FooClass, and TFoo joins them. The
  // property gives a getter and a setter named set plus the capitalised name, and the protocol
  // list follows as a comment.
  EXPECT_EQ(MaskGuids(header_.GenerateODCodeLines()),
            (Lines{"", "//@interface Foo : NSObject <Bar>", "//@interface Foo : NSObject <Bar>",
                   "Foo=interface(NSObject)//<Bar>", "['{GUID}']", "\t//- (void)start;", "\tprocedure start;cdecl;",
                   "\t", "\t//@property (nonatomic) int count;", "\tfunction count:Integer;cdecl;",
                   "\tprocedure setCount(count:Integer);cdecl;", "end;", "",
                   "FooClass=interface(NSObjectClass)//<Bar>", "['{GUID}']", "\t//+ (instancetype)shared;",
                   "\tfunction shared:Foo;cdecl;", "\t", "end;", "", "TFoo=class(TOCGenericImport<FooClass,Foo>)",
                   "end;", "", "", "", "", "//- (void)after;", "procedure after;cdecl;", ""}));
}

TEST_F(ObjectiveCWalkTest, HeadLineKeepsItsMacrosInTheFirstEchoOnly) {
  header_.ParseObjectiveCCodeLines(Input("@interface View : UIView API_AVAILABLE(ios(10.0))\n@end\n"));
  const LineList& lines = header_.GenerateODCodeLines();
  // The first echo is the raw line. The second has API_AVAILABLE removed but keeps the trailing
  // blank, and the interface line gets an empty comment after //.
  EXPECT_EQ(lines[1], "//@interface View : UIView API_AVAILABLE(ios(10.0))");
  EXPECT_EQ(lines[2], "//@interface View : UIView ");
  EXPECT_EQ(lines[3], "View=interface(UIView)//");
}

TEST_F(ObjectiveCWalkTest, TopLevelKindsAndForwardDeclarations) {
  header_.ParseObjectiveCCodeLines(Input(
      "@protocol Foo;\n@interface Bar : NSObject;\n- (void)go\n@property (nonatomic) int level;\n"
      "@protocol P <NSObject>\n  @end\n"));
  const ElementList& elements = header_.OCElementStructList;
  // The two forward declarations, the unended method, the property and the protocol whose @end is
  // indented make five elements.
  ASSERT_EQ(elements.size(), 5u);
  EXPECT_NE(dynamic_cast<TOCProtocolStruct*>(elements[0].get()), nullptr);
  EXPECT_NE(dynamic_cast<TOCClassStruct*>(elements[1].get()), nullptr);
  // A method line outside a block is never gathered with the lines after it.
  auto* method = dynamic_cast<TOCProcedureStruct*>(elements[2].get());
  ASSERT_NE(method, nullptr);
  EXPECT_FALSE(method->ProcedureHasEnd);
  EXPECT_NE(dynamic_cast<TOCPropertyStruct*>(elements[3].get()), nullptr);
  EXPECT_NE(dynamic_cast<TOCProtocolStruct*>(elements[4].get()), nullptr);

  const Lines lines = MaskGuids(header_.GenerateODCodeLines());
  // The first seven lines show both forward declarations as comments only, and the property as a
  // getter and a setter.
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + 7),
            (Lines{"", "//@protocol Foo;", "//@interface Bar : NSObject;", "", "//@property (nonatomic) int level;",
                   "function level:Integer;cdecl;", "procedure setLevel(level:Integer);cdecl;"}));
  // A protocol becomes an interface of IObjectiveC, and its NSObject list is not carried over.
  EXPECT_EQ(lines[9], "P=interface(IObjectiveC)");
}

TEST_F(ObjectiveCWalkTest, BlockWhoseWalkRunsPastItsEndIsEchoedUnderAMarker) {
  struct Case {
    std::string text;
    Lines output;
    int firstLine;
  };
  // The cases are a method with no semicolon inside a block, an unclosed block comment, an
  // unclosed instance-variable brace, and input that ends inside a block.
  const std::string marker = "// Korvane: declaration not converted";
  const Case cases[] = {
      {"@interface Foo : NSObject\n- (void)go\n@end\n",
       {"", marker, "//@interface Foo : NSObject", "//- (void)go", "//@end"}, 1},
      {"// before\n@protocol P\n/* open\n@end\n",
       {"", "//// before", marker, "//@protocol P", "///* open", "//@end"}, 2},
      {"@interface Foo : NSObject {\nint a;\n@end\n",
       {"", marker, "//@interface Foo : NSObject {", "//int a;", "//@end"}, 1},
      // Left open at the end of the input: the block takes one empty line.
      {"@interface Foo : NSObject\n- (void)go\n", {"", marker, "//@interface Foo : NSObject", "//- (void)go", "//"}, 1},
  };
  // The same header_ parses every case, so each parse must replace the previous result for these
  // exact lists to match.
  for (const auto& c : cases) {
    header_.ParseObjectiveCCodeLines(Input(c.text));
    EXPECT_EQ(header_.GenerateODCodeLines().Lines(), c.output) << c.text;
    // The number is 1-based, so it is 2 when one comment line comes before the block.
    EXPECT_EQ(header_.UnconvertedLines, std::vector<int>{c.firstLine}) << c.text;
  }
}

TEST_F(ObjectiveCWalkTest, RealWorldHeaderKeepsEveryComment) {
  // The header uses nullability macros, doc comments of each style, selectors split over lines,
  // block-typed parameters and properties, generics and availability macros.
  const std::string text =
      "NS_ASSUME_NONNULL_BEGIN\n"
      "\n"
      "/**\n"
      " * \xE5\x9C\xB0\xE5\x9B\xBE\xE8\xA7\x86\xE5\x9B\xBE\xE7\x9A\x84\xE4\xBB\xA3\xE7\x90\x86\xE3\x80\x82\n"
      " */\n"
      "@protocol KVMapViewDelegate <NSObject>\n"
      "@optional\n"
      "/// \xE5\x8A\xA0\xE8\xBD\xBD\xE5\xAE\x8C\xE6\x88\x90\n"
      "- (void)mapViewDidFinishLoading:(KVMapView *)mapView;\n"
      "- (nullable KVAnnotationView *)mapView:(KVMapView *)mapView\n"
      "                     viewForAnnotation:(id<KVAnnotation>)annotation; // \xE8\xBF\x94\xE5\x9B\x9E\n"
      "- (void)mapView:(KVMapView *)mapView didFailWithError:(NSError *)error API_AVAILABLE(ios(11.0));\n"
      "@property (nonatomic, copy, nullable) void (^onTap)(CGPoint point, NSString * _Nullable title);\n"
      "@end\n"
      "\n"
      "API_AVAILABLE(ios(10.0))\n"
      "@interface KVMapView : UIView <NSCoding>\n"
      "{\n"
      "    NSMutableArray<KVAnnotation *> *_annotations; // \xE6\xA0\x87\xE6\xB3\xA8\n"
      "}\n"
      "/// \xE4\xBB\xA3\xE7\x90\x86\xEF\xBC\x88\xE5\xBC\xB1\xE5\xBC\x95\xE7\x94\xA8\xEF\xBC\x89\n"
      "@property (nonatomic, weak, nullable) id<KVMapViewDelegate> delegate;\n"
      "@property (nonatomic, copy) NSArray<NSString *> *layers; // \xE5\x9B\xBE\xE5\xB1\x82\n"
      "- (instancetype)init NS_UNAVAILABLE;\n"
      "/* \xE8\xAE\xBE\xE7\xBD\xAE\xE4\xB8\xAD\xE5\xBF\x83\xE7\x82\xB9 */\n"
      "- (void)setCenter:(CLLocationCoordinate2D)center\n"
      "       completion:(nullable void (^)(BOOL finished))completion;\n"
      "- (NSArray<id<KVAnnotation>> *)annotationsInRect:(CGRect)rect;\n"
      "+ (NSDictionary<NSString *, id> *)defaultOptions API_AVAILABLE(ios(13.0)) NS_SWIFT_NAME(defaults());\n"
      "@end\n"
      "\n"
      "NS_ASSUME_NONNULL_END\n";
  const LineList input = Input(text);
  // The whole header must parse without throwing.
  ASSERT_NO_THROW(header_.ParseObjectiveCCodeLines(input));
  const LineList& lines = header_.GenerateODCodeLines();
  const std::string output = lines.Text();

  // Each input comment, taken from its // or from " * " inside a block comment, must appear
  // unchanged somewhere in the output. Lines with neither marker are skipped.
  for (const auto& line : input) {
    const auto comment = line.find("//") != std::string::npos ? line.find("//") : line.find(" * ");
    if (comment == std::string::npos) continue;
    EXPECT_NE(output.find(line.substr(comment)), std::string::npos) << line;
  }
  // These are spot checks. The two-part selector becomes one name, and the id<...> parameter
  // becomes P plus the protocol, keeping the original in braces. nullable and NS_UNAVAILABLE stay
  // in braces, the block property gets a T...Event type, the BOOL block parameter gets
  // TBoolean_Event, and generic arguments go into braces.
  const Lines expectedLines{
      "\tfunction mapViewviewForAnnotation(mapView:KVMapView;annotation:PKVAnnotation{id<KVAnnotation>}):"
      "{nullable} KVAnnotationView;cdecl;",
      "\tfunction onTap:TonTapEvent;cdecl;",
      "\tfunction delegate:id{KVMapViewDelegate};cdecl;",
      "\tfunction layers:NSArray{NSString*};cdecl;// \xE5\x9B\xBE\xE5\xB1\x82",
      "\tfunction init {NS_UNAVAILABLE}:KVMapView;cdecl;",
      "\tprocedure setCentercompletion(center:CLLocationCoordinate2D;completion:TBoolean_Event);cdecl;",
      "\tfunction annotationsInRect(rect:CGRect):NSArray{id{KVAnnotation}};cdecl;",
      "\tfunction defaultOptions:NSDictionary{NSString *, id};cdecl;",
      "TKVMapView=class(TOCGenericImport<KVMapViewClass,KVMapView>)",
  };
  // IndexOf gives a negative index for a line that is missing, so each expected line must appear
  // somewhere in the output.
  for (const auto& expected : expectedLines) EXPECT_GE(lines.IndexOf(expected), 0) << expected;
}

}  // namespace
}  // namespace korvane
