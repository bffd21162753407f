/*
 * Checks GetUnitCodeLines, which lays the generated elements out in a complete Pascal unit. The
 * unit is a head, a uses list built from the imports plus a fixed list, a type section, and an
 * implementation holding external bindings, class loaders, string-constant functions and delegate
 * class bodies. Units are compared as whole texts, with "\n" line ends and tabs written as "\t" in
 * the expected strings. The fixture resets the shared conversion state, because GetUnitCodeLines
 * stores the prefix and suffix there.
 */
#include <gtest/gtest.h>

#include <regex>

#include "headerconversion/TOCHeaderFile.h"
#include "lineservices/ConversionState.h"
#include "lineservices/TextPrimitives.h"
#include "support/WithoutGuids.h"

namespace korvane {
namespace {

// Appears in every external binding, loader and CocoaNSStringConst call of the expected units.
constexpr const char* kLib = "{$I FrameworkDylibPath_Unknow.inc}";

class UnitAssemblyTest : public ::testing::Test {
 protected:
  void SetUp() override { ConversionState().Reset(); }

  // The unit as written to a file, with "\n" for each line end.
  static std::string UnitText(TOCHeaderFile& AHeader, const std::string& AName, const std::string& APrefix = "iOSApi.",
                              const std::string& ASuffix = "") {
    // GetUnitCodeLines ends its lines with "\r\n"; they are turned into "\n" so the expected units
    // can be written as raw strings.
    return AnsiReplaceStr(AHeader.GetUnitCodeLines(AName, kLib, APrefix, ASuffix).Text(), "\r\n", "\n");
  }

  // Splits the header text into lines and converts it under the default prefix "iOSApi." and an
  // empty suffix.
  static std::string Convert(const std::string& AHeaderText, const std::string& AName) {
    TOCHeaderFile header;
    header.ParseObjectiveCCodeLines(LineList::InputLines(SplitIntoLines(AHeaderText)));
    return UnitText(header, AName);
  }

  // Expected texts write a tab as "\t".
  static std::string Tabs(const std::string& AText) { return AnsiReplaceStr(AText, "\\t", "\t"); }
};

// The uses list and type head of a unit whose one import is Foundation, starting with a line end
// so it can follow the "unit" line. Compared with the bare frame, Foundation moves up behind its
// echo as "iOSapi.Foundation" and drops out of its place between OpenGLES and CoreLocation.
constexpr const char* kUsesAndType = R"(
interface

{$IFDEF IOS}
uses
\t//#import <Foundation/Foundation.h>
\tiOSapi.Foundation,
\tMacApi.ObjectiveC,
\tiOSApi.CocoaTypes,
\tiOSApi.CoreGraphics,
\tiOSApi.UIKit,
\tiOSApi.OpenGLES,
\tiOSApi.CoreLocation,
\tMacapi.ObjCRuntime,
\tSysUtils,Types,FMX.Types,Classes;

type
\t//declare pointer
\tid=Pointer;
)";

// The angle import becomes "iOSapi.Foundation" and the quoted "MapTypes.h" becomes
// "iOSApi.MapTypes", each after its echo. The typedef is echoed twice around a blank line. The
// extern NSString constant is declared as a function and given a CocoaNSStringConst body. Reset is
// declared, then bound as external with name _PU + 'Reset'. With no classes, the {$O-}/{$O+} pair
// is empty.
TEST_F(UnitAssemblyTest, SmallHeaderBecomesCompleteUnit) {
  const std::string unit = Convert(
      "#import <Foundation/Foundation.h>\n"
      "#import \"MapTypes.h\"\n"
      "\n"
      "typedef NSInteger Level;\n"
      "extern NSString * const ModeKey;\n"
      "void Reset(void);\n",
      "Route");
  EXPECT_EQ(unit, Tabs(R"(unit iOSApi.Route;

interface

{$IFDEF IOS}
uses
\t//#import <Foundation/Foundation.h>
\tiOSapi.Foundation,
\t//#import "MapTypes.h"
\tiOSApi.MapTypes,
\tMacApi.ObjectiveC,
\tiOSApi.CocoaTypes,
\tiOSApi.CoreGraphics,
\tiOSApi.UIKit,
\tiOSApi.OpenGLES,
\tiOSApi.CoreLocation,
\tMacapi.ObjCRuntime,
\tSysUtils,Types,FMX.Types,Classes;

type
\t//declare pointer
\tid=Pointer;

\t
\t//typedef NSInteger Level;

\t//typedef NSInteger Level;
\tLevel=NSInteger;
\t//extern NSString * const ModeKey;
\tfunction ModeKey:NSString;
\t//void Reset(void);
\t{} procedure Reset();cdecl;
{$ENDIF}

implementation

{$IFDEF IOS}
{} procedure Reset();cdecl;external {$I FrameworkDylibPath_Unknow.inc} name _PU + 'Reset';

{$O-}
{$O+}

function ModeKey:NSString;
begin
\tResult:=CocoaNSStringConst({$I FrameworkDylibPath_Unknow.inc}, 'ModeKey');
end;



{$ENDIF}

end.

)"));
}

// Everything before the first import is written above the "unit" line: the comment block, the line
// comment, and even the extern variable's function. The #define after the import goes into the
// type section.
TEST_F(UnitAssemblyTest, OpeningCommentStandsAboveTheUnitHead) {
  const std::string unit = Convert(
      "/* Route.h\n"
      " * Atlas */\n"
      "// (c) Atlas\n"
      "extern int Early;\n"
      "#import <Foundation/Foundation.h>\n"
      "#define RouteMax 4\n",
      "Route");
  EXPECT_EQ(unit, Tabs(std::string(R"(//{ Route.h
// * Atlas }
//// (c) Atlas
//extern int Early;
function Early:Integer;
unit iOSApi.Route;
)") + kUsesAndType + R"(
\t//#define RouteMax 4
\t const RouteMax=4; //#define RouteMax 4
{$ENDIF}

implementation

{$IFDEF IOS}

{$O-}
{$O+}



{$ENDIF}

end.

)"));
}

// With no import, the unit head is written first, and the comment and function go straight after
// "id=Pointer;".
TEST_F(UnitAssemblyTest, WithoutImportEveryElementIsInTheTypeSection) {
  const std::string unit = Convert("// Route.h\nvoid Reset(void);\n", "Route");
  EXPECT_TRUE(StartsWith(unit, "unit iOSApi.Route;\n")) << unit;
  EXPECT_NE(unit.find(Tabs("\tid=Pointer;\n\n\t//// Route.h\n\t//void Reset(void);\n")), std::string::npos) << unit;
  EXPECT_NE(unit.find("{} procedure Reset();cdecl;external "), std::string::npos) << unit;

  // Every kind of element lands where it would after an import: only the
  // import's own lines (its echo and uses entry) tell the units apart.
  const std::string body =
      "typedef void (^RouteDone)(int code);\n"
      "typedef enum { RouteOne, RouteTwo } RouteKind;\n"
      "#define ROUTE_LIMIT 10\n"
      "extern NSString * const RouteName;\n"
      "BOOL RouteReady(int level, RouteDone handler);\n"
      "@protocol RouteDelegate <NSObject>\n"
      "- (void)routeDidEnd:(id)route with:(void (^)(BOOL ok))block;\n"
      "@end\n"
      "@interface Route : NSObject\n"
      "- (id<RouteDelegate>)delegate;\n"
      "@end\n"
      "int RouteSum(int a, int b);\n";
  // Removing the import's echo and uses entry from the imported unit must leave exactly the unit
  // without it. So an import moves no other element, for each kind in the body.
  const std::string imported = Convert("#import \"Other.h\"\n" + body, "Route");
  EXPECT_EQ(WithoutGuids(AnsiReplaceStr(imported, "\t//#import \"Other.h\"\n\tiOSApi.Other,\n", "")),
            WithoutGuids(Convert(body, "Route")));
}

// Exported variables, "*const", enumeration macros and functions with a
// "const" parameter, each read as its kind from the header walk on.
TEST_F(UnitAssemblyTest, LineKindsOfExportsEnumerationMacrosAndConstParameters) {
  // The exported variable and the "*const" constant both become NSString functions. NS_OPTIONS
  // becomes an enumeration FooSides_ plus FooSides=Integer. The function with a const pointer
  // parameter stays a routine with its macro in braces.
  const std::string unit = Convert(
      "APPKIT_EXPORT NSString *FooNotice;\n"
      "UIKIT_EXTERN NSString *const FooKey;\n"
      "typedef NS_OPTIONS(NSUInteger, FooSides) {\n"
      "  FooSideLeft = 1 << 0,\n"
      "  FooSideRight = 1 << 1\n"
      "};\n"
      "CG_EXTERN void FooSetDash(CGFloat phase, const CGFloat *lengths);\n",
      "Foo");
  EXPECT_NE(unit.find(Tabs(R"(
\t//APPKIT_EXPORT NSString *FooNotice;
\tfunction FooNotice:NSString;
\t//UIKIT_EXTERN NSString *const FooKey;
\tfunction FooKey:NSString;
)")),
            std::string::npos)
      << unit;
  // "<<" is replaced by " shl " with the spaces around it kept, so "1 << 0" turns into "1  shl
  // 0".
  const std::string typeSection = Tabs(R"(
\t//typedef NS_OPTIONS(NSUInteger, FooSides) {
\t  //FooSideLeft = 1 << 0,
\t  //FooSideRight = 1 << 1
\t//};
\t//typedef NS_OPTIONS(NSUInteger, FooSides) {
\tFooSides_=(
\t//(NSUInteger, FooSides) {
\t  FooSideLeft = 1  shl  0,
\t  FooSideRight = 1  shl  1
\t);
\tFooSides=Integer;
)");
  EXPECT_NE(unit.find(typeSection), std::string::npos) << unit;
  EXPECT_NE(unit.find(Tabs("\t//CG_EXTERN void FooSetDash(CGFloat phase, const CGFloat *lengths);\n"
                           "\t{CG_EXTERN} procedure FooSetDash(")),
            std::string::npos)
      << unit;
  // Declared in the type section and bound as an external below.
  EXPECT_NE(unit.find("{CG_EXTERN} procedure FooSetDash("), unit.rfind("{CG_EXTERN} procedure FooSetDash(")) << unit;
  // Each exported string gets the same body shape: a CocoaNSStringConst call on kLib and the
  // quoted name.
  for (const char* name : {"FooNotice", "FooKey"}) {
    const std::string body = Concat("function ", name, ":NSString;\nbegin\n\tResult:=CocoaNSStringConst(", kLib,
                                    ", '", name, "');\nend;\n");
    EXPECT_NE(unit.find(body), std::string::npos) << unit;
  }
  // FooSetDash also begins with an export macro, but it must not be taken for an exported
  // constant; that would give it a body built from its "void" type.
  EXPECT_EQ(unit.find("Result:=Cocoavoid"), std::string::npos) << unit;
}

// The unit name is prefix, name and suffix joined, here "Demo." + "Empty" + "_iOSApi". The fixed
// uses entries keep "iOSApi." whatever prefix is given. With no imports, Foundation stays in its
// fixed place.
TEST_F(UnitAssemblyTest, BareFrameForEmptyHeader) {
  TOCHeaderFile header;
  header.ParseObjectiveCCodeLines(LineList::InputLines());
  EXPECT_EQ(UnitText(header, "Empty", "Demo.", "_iOSApi"),
            Tabs(R"(unit Demo.Empty_iOSApi;

interface

{$IFDEF IOS}
uses
\tMacApi.ObjectiveC,
\tiOSApi.CocoaTypes,
\tiOSApi.CoreGraphics,
\tiOSApi.UIKit,
\tiOSApi.OpenGLES,
\tiOSApi.Foundation,
\tiOSApi.CoreLocation,
\tMacapi.ObjCRuntime,
\tSysUtils,Types,FMX.Types,Classes;

type
\t//declare pointer
\tid=Pointer;

{$ENDIF}

implementation

{$IFDEF IOS}

{$O-}
{$O+}



{$ENDIF}

end.

)"));
}

// The pointer types follow "id=Pointer;" in the order the parameters name them, NSDictionary
// before Class. Then, after a blank line, the event type for the block parameter "done" is named
// "T" + "done" + "Event", ahead of the function echo that uses it.
TEST_F(UnitAssemblyTest, PointerTypesAndPreDeclarationsStandAheadOfTheirUsers) {
  const std::string unit = Convert(
      "#import <Foundation/Foundation.h>\n"
      "void Load(NSDictionary *info, Class kind, void (^done)(BOOL ok));\n",
      "Loader");
  EXPECT_NE(unit.find(Tabs(
                "\tid=Pointer;\n"
                "\tPNSDictionary=Pointer;//PNSDictionary=Pointer of NSDictionary; ILocalObject(NSDictionary).GetObjectID\n"
                "\tPClass=Pointer;//PClass=Pointer of Class; ILocalObject(Class).GetObjectID\n"
                "\n"
                "\tTdoneEvent=procedure (ok:Boolean) of object;\n"
                "\t//void Load(")),
            std::string::npos)
      << unit;
}

// Only the class itself has an import class and a loader; its category and
// extension add interfaces derived from its own.
TEST_F(UnitAssemblyTest, CategoriesHaveNoImportClassOrLoader) {
  // Foo has a category and an extension.
  const std::string unit = Convert(
      "#import <Foundation/Foundation.h>\n"
      "@interface Foo : NSObject\n"
      "- (void)a;\n"
      "@end\n"
      "@interface Foo (Extras)\n"
      "- (void)b;\n"
      "@end\n"
      "@interface Foo ()\n"
      "- (void)c;\n"
      "@end\n",
      "Foo");
  // The category's interfaces are named after Foo with "Extras" appended. The extension's use
  // "Extension" and an empty trailing comment, and both derive from Foo and FooClass.
  for (const char* line : {"\n\tTFoo=class(TOCGenericImport<FooClass,Foo>)\n", "\n\tFooExtras=interface(Foo)//Extras\n", "\n\tFooExtrasClass=interface(FooClass)//Extras\n",
                           "\n\tFooExtension=interface(Foo)//\n", "\n\tFooExtensionClass=interface(FooClass)//\n"}) {
    EXPECT_NE(unit.find(line), std::string::npos) << line << unit;
  }
  // The first and last finds agree, so together with the check above there is exactly one
  // TOCGenericImport: Foo's own.
  EXPECT_EQ(unit.find("TOCGenericImport"), unit.rfind("TOCGenericImport")) << unit;
  // The loader binds the class symbol of Foo alone, inside the {$O-}/{$O+} pair.
  EXPECT_NE(unit.find("\n{$O-}\nfunction Foo_FakeLoader : Foo; cdecl; external " + std::string(kLib) +
                      " name 'OBJC_CLASS_$_Foo';\n{$O+}\n"),
            std::string::npos)
      << unit;
}

// A second call with another name, prefix and suffix returns the first unit unchanged, since the
// unit is built once per parse. Yet the prefix and suffix it was given still reach the conversion
// state.
TEST_F(UnitAssemblyTest, BuiltOncePerParseButSettingsStoredEachCall) {
  TOCHeaderFile header;
  header.ParseObjectiveCCodeLines(LineList::InputLines({"#import \"MapTypes.h\""}));
  const std::string first = UnitText(header, "A");
  EXPECT_EQ(UnitText(header, "B", "Other.", "_X"), first);
  EXPECT_EQ(ConversionState().UnitNamePrefix, "Other.");
  EXPECT_EQ(ConversionState().UnitNameBackfix, "_X");
  EXPECT_NE(first.find("\tiOSApi.MapTypes,\n"), std::string::npos);

  TOCHeaderFile plain;
  plain.ParseObjectiveCCodeLines(LineList::InputLines({"void Reset(void);"}));
  // Once GenerateODCodeLines has built this parse's output, GetUnitCodeLines returns those same
  // lines with no unit frame around them.
  const LineList generated = plain.GenerateODCodeLines();
  EXPECT_EQ(plain.GetUnitCodeLines("A", kLib, "", "").Lines(), generated.Lines());
}

// Every part of a framework header in one unit; GUIDs differ per run and are
// compared as a placeholder.
TEST_F(UnitAssemblyTest, RealisticFrameworkHeader) {
  // Covers leading comments, three imports, @class, NS_ENUM, an anonymous struct typedef, a plain
  // and a block typedef, a hex #define, string constants, an exported function, an interface and a
  // protocol.
  const std::string header = R"(//
//  AtlasMap.h
//  Atlas
//

#import <Foundation/Foundation.h>
#import <UIKit/UIKit.h>
#import "AtlasTypes.h"

@class AtlasRoute, AtlasPin;

typedef NS_ENUM(NSInteger, AtlasMapType) {
    AtlasMapTypeStandard = 0,
    AtlasMapTypeSatellite,   // imagery
    AtlasMapTypeHybrid
};

typedef struct {
    double latitude;
    double longitude;
} AtlasCoordinate;

typedef NSInteger AtlasZoom;
typedef void (^AtlasCompletion)(BOOL finished);

#define ATLAS_MASK 0xFF // low byte

extern NSString * const AtlasErrorDomain;
FOUNDATION_EXPORT NSString * const AtlasDidLoadNotification;
FOUNDATION_EXPORT AtlasCoordinate AtlasCoordinateMake(double lat, double lng);

@interface AtlasMapView : UIView
- (void)addPin:(AtlasPin *)pin;
@end

@protocol AtlasMapDelegate <NSObject>
- (void)mapViewDidLoad:(AtlasMapView *)mapView;
@end
)";
  std::string unit = Convert(header, "AtlasMap");
  // The GUID pattern, eight, three times four and twelve hex digits in braces, is replaced by
  // "{GUID}" so the text can be compared exactly.
  unit = std::regex_replace(unit, std::regex(R"(\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\})"), "{GUID}");
  // Points to follow in the expected unit. UIKit, once imported, leaves the fixed uses list. The
  // @class names, not declared in this header, become Pointer. The struct gets a record plus
  // pointer, array and pointer-to-array types. 0xFF becomes $FF and keeps its trailing comment.
  // The interface reopens "type". The protocol gets an event type, plus a TOCLocal class whose
  // method calls that event when it is assigned.
  EXPECT_EQ(unit, Tabs(R"(////
////  AtlasMap.h
////  Atlas
////

unit iOSApi.AtlasMap;

interface

{$IFDEF IOS}
uses
\t//#import <Foundation/Foundation.h>
\tiOSapi.Foundation,
\t//#import <UIKit/UIKit.h>
\tiOSapi.UIKit,
\t//#import "AtlasTypes.h"
\tiOSApi.AtlasTypes,
\tMacApi.ObjectiveC,
\tiOSApi.CocoaTypes,
\tiOSApi.CoreGraphics,
\tiOSApi.OpenGLES,
\tiOSApi.CoreLocation,
\tMacapi.ObjCRuntime,
\tSysUtils,Types,FMX.Types,Classes;

type
\t//declare pointer
\tid=Pointer;

\t
\t//@class AtlasRoute, AtlasPin;
\tAtlasRoute=Pointer;
\tAtlasPin=Pointer;
\t
\t//typedef NS_ENUM(NSInteger, AtlasMapType) {
\t    //AtlasMapTypeStandard = 0,
\t    //AtlasMapTypeSatellite,   // imagery
\t    //AtlasMapTypeHybrid
\t//};
\t//typedef NS_ENUM(NSInteger, AtlasMapType) {
\tAtlasMapType_=(
\t//(NSInteger, AtlasMapType) {
\t    AtlasMapTypeStandard = 0,
\t    AtlasMapTypeSatellite,   // imagery
\t    AtlasMapTypeHybrid
\t);
\tAtlasMapType=Integer;
\t
\t
\t
\t
\t
\t//typedef struct {
\t    //double latitude;
\t    //double longitude;
\t//} AtlasCoordinate;
\t//typedef struct {
\tAtlasCoordinate=record
\t\tlatitude:double;
\t\tlongitude:double;
\tend;
\tPAtlasCoordinate=^AtlasCoordinate;
\tAtlasCoordinateArray=array of AtlasCoordinate;
\tPAtlasCoordinateArray=^AtlasCoordinateArray;
\t
\t
\t
\t
\t
\t//typedef NSInteger AtlasZoom;

\t//typedef NSInteger AtlasZoom;
\tAtlasZoom=NSInteger;
\tTAtlasCompletionEvent=procedure (finished:Boolean) of object;
\t//typedef void (^AtlasCompletion)(BOOL finished);

\t//typedef void (^AtlasCompletion)(BOOL finished);
\t
\t//#define ATLAS_MASK 0xFF // low byte
\t const ATLAS_MASK=$FF;// low byte //#define ATLAS_MASK 0xFF // low byte
\t
\t
\t//@interface AtlasMapView : UIView
\t//@interface AtlasMapView : UIView
type
\tAtlasMapView=interface(UIView)//
\t['{GUID}']
\t\t//- (void)addPin:(AtlasPin *)pin;
\t\tprocedure addPin(pin:AtlasPin);cdecl;
\t\t
\tend;
\t
\tAtlasMapViewClass=interface(UIViewClass)//
\t['{GUID}']
\tend;
\t
\tTAtlasMapView=class(TOCGenericImport<AtlasMapViewClass,AtlasMapView>)
\tend;
\t
\t
\t
\t
\t
\t//@protocol AtlasMapDelegate <NSObject>
\t//@protocol AtlasMapDelegate <NSObject>
\tAtlasMapDelegate=interface(IObjectiveC)
\t\t['{GUID}']
\t\t//- (void)mapViewDidLoad:(AtlasMapView *)mapView;
\t\tprocedure mapViewDidLoad(mapView:AtlasMapView);cdecl;
\t\t
\tend;
\t
\tTOnmapViewDidLoad=procedure(mapView:AtlasMapView) of object;
\t
\tTAtlasMapDelegate=class(TOCLocal,AtlasMapDelegate)
\tpublic
\t\tconstructor Create;
\t\tdestructor Destroy;override;
\tpublic
\t\tOnmapViewDidLoad:TOnmapViewDidLoad;
\t
\t\t//- (void)mapViewDidLoad:(AtlasMapView *)mapView;
\t\tprocedure mapViewDidLoad(mapView:AtlasMapView);cdecl;
\t\t
\t\t
\tend;
\t
\t
\t
\t
\t
\t//extern NSString * const AtlasErrorDomain;
\tfunction AtlasErrorDomain:NSString;
\t//FOUNDATION_EXPORT NSString * const AtlasDidLoadNotification;
\tfunction AtlasDidLoadNotification:NSString;
\t//FOUNDATION_EXPORT AtlasCoordinate AtlasCoordinateMake(double lat, double lng);
\t{FOUNDATION_EXPORT} function AtlasCoordinateMake(lat:double;lng:double):AtlasCoordinate;cdecl;
{$ENDIF}

implementation

{$IFDEF IOS}
{FOUNDATION_EXPORT} function AtlasCoordinateMake(lat:double;lng:double):AtlasCoordinate;cdecl;external {$I FrameworkDylibPath_Unknow.inc} name _PU + 'AtlasCoordinateMake';

{$O-}
function AtlasMapView_FakeLoader : AtlasMapView; cdecl; external {$I FrameworkDylibPath_Unknow.inc} name 'OBJC_CLASS_$_AtlasMapView';
{$O+}

function AtlasErrorDomain:NSString;
begin
\tResult:=CocoaNSStringConst({$I FrameworkDylibPath_Unknow.inc}, 'AtlasErrorDomain');
end;

function AtlasDidLoadNotification:NSString;
begin
\tResult:=CocoaNSStringConst({$I FrameworkDylibPath_Unknow.inc}, 'AtlasDidLoadNotification');
end;


{ TAtlasMapDelegate }

constructor TAtlasMapDelegate.Create;
begin
\tInherited Create;
end;

destructor TAtlasMapDelegate.Destroy;
begin
\tInherited;
end;

procedure  TAtlasMapDelegate.mapViewDidLoad(mapView:AtlasMapView);
begin
\tif Assigned(OnmapViewDidLoad) then
\tbegin
\t\tOnmapViewDidLoad(mapView);
\tend;
end;



{$ENDIF}

end.

)"));
}

}  // namespace
}  // namespace korvane
