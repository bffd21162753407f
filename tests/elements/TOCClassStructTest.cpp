/*
 * Tests for TOCClassStruct, which takes an @interface…@end block. It reads the head line through
 * TOCClassNameStruct and collects each member (method, property, instance variables, comment) as
 * its own element struct. It then generates an instance interface and a "Class" interface, each
 * with a GUID, then an import class, and a loader binding through GetImple. GUIDs differ on every
 * run, so outputs are compared through MaskGuids, which puts "{GUID}" in their place, and Guids,
 * which lists them. ConversionState is reset before each test.
 */
#include <gtest/gtest.h>

#include "GuidMask.h"
#include "elements/TOCClassStruct.h"
#include "elements/TOCProcedureStruct.h"
#include "elements/TOCVariableStruct.h"
#include "lineservices/ConversionState.h"

namespace korvane {
namespace {

using Lines = std::vector<std::string>;
using testing::Guids;
using testing::MaskGuids;

class InterfaceTest : public ::testing::Test {
 protected:
  void SetUp() override { ConversionState().Reset(); }
};

// The last column is InterfaceName and InterfaceParentName joined by "/". "(Extras)" names the
// category FooExtras, derived from Foo, and "()" gives "Extension". A trailing "{" marks instance
// variables, and a trailing ";" is a forward declaration that ends the head. A macro's
// parenthesised argument is dropped from the parent name, while the macro word stays.
TEST_F(InterfaceTest, ReadsHeadLine) {
  struct Case {
    std::string line;
    std::string name;
    std::string parent;
    std::string protocols;
    bool privateMember;
    bool hasEnd;
    std::string interfaceName;  // and its parent after "/"
  };
  const Case cases[] = {
      {"@interface Foo : NSObject <Bar, Baz>", "Foo", "NSObject", "<Bar, Baz>", false, false, "Foo/NSObject"},
      {"@interface Foo : NSObject<NSCopying> {", "Foo", "NSObject", "<NSCopying>", true, false, "Foo/NSObject"},
      {"@interface Foo : NSObject // note", "Foo", "NSObject", "", false, false, "Foo/NSObject"},
      {"@interface Foo (Extras)", "Foo", "", "Extras", false, false, "FooExtras/Foo"},
      {"@interface\tFoo(Extras) <NSCopying, Bar>", "Foo", "", "Extras", false, false, "FooExtras/Foo"},
      {"@interface Foo (Zus\xC3\xA4tze)", "Foo", "", "Zus\xC3\xA4tze", false, false, "FooZus\xC3\xA4tze/Foo"},
      {"@interface Foo ()", "Foo", "", "", false, false, "FooExtension/Foo"},
      {"@interface Foo () {", "Foo", "", "", true, false, "FooExtension/Foo"},
      {"@interface Foo : NSObject;", "Foo", "NSObject", "", false, true, "Foo/NSObject"},
      {"@interfac\xE6\x97\xA5 Foo : NSObject", "Foo", "NSObject", "", false, false, "Foo/NSObject"},
      {"@interface View : UIView API_AVAILABLE(ios(10.0))", "View", "UIView API_AVAILABLE", "", false, false,
       "View/UIView API_AVAILABLE"},
      {"@interface Foo", "", "", "", false, false, "/"},
      // Macros, not categories: read as before.
      {"@interface GS_GENERIC_CLASS(NSCountedSet, ElementT) (GNU_Uniquing)", "GS_GENERIC_CLASS", "",
       "NSCountedSet, ElementT", false, false, "GS_GENERIC_CLASS/"},
      {"@interface GS_GENERIC_CLASS(NSDictionary,", "GS_GENERIC_CLASS", "", "NSDictionary,", false, false,
       "GS_GENERIC_CLASS/"},
  };
  for (const auto& c : cases) {
    TOCClassNameStruct head;
    head.ParseOCCodeLine(c.line);
    EXPECT_EQ(head._ClassName, c.name) << c.line;
    EXPECT_EQ(head.ClassParentClassName, c.parent) << c.line;
    EXPECT_EQ(head.ClassParentProtocols, c.protocols) << c.line;
    EXPECT_EQ(head.ClassHasPrivateMember, c.privateMember) << c.line;
    EXPECT_EQ(head.ClassHasEnd, c.hasEnd) << c.line;
    EXPECT_EQ(head.InterfaceName() + "/" + head.InterfaceParentName(), c.interfaceName) << c.line;
  }
}

TEST_F(InterfaceTest, GeneratesInstanceAndClassInterfacesAndImportClass) {
  TOCClassStruct element;
  LineList block = LineList::InputLines(
      {"@interface Foo : NSObject <Bar>", "- (void)start;", "+ (instancetype)shared;", "@property (nonatomic) int count;", "@end"});
  element.ParseObjectiveCCodeLines(block);
  // The "@end" line is not a member, so the four-line body gives three.
  ASSERT_EQ(element.OCCodeLineElementStructList.size(), 3u);
  const LineList& lines = element.GenerateODCodeLines();
  // Instance methods and properties go into Foo, and class methods go into FooClass. A method is
  // echoed, then declared, then followed by a "\t" spacer. A property gives a getter and a setter
  // with no spacer. TFoo joins both interfaces, and the protocol list is kept only as a comment.
  EXPECT_EQ(MaskGuids(lines),
            (Lines{"//@interface Foo : NSObject <Bar>", "Foo=interface(NSObject)//<Bar>", "['{GUID}']",
                   "\t//- (void)start;", "\tprocedure start;cdecl;", "\t", "\t//@property (nonatomic) int count;",
                   "\tfunction count:Integer;cdecl;", "\tprocedure setCount(count:Integer);cdecl;", "end;", "",
                   "FooClass=interface(NSObjectClass)//<Bar>", "['{GUID}']", "\t//+ (instancetype)shared;",
                   "\tfunction shared:Foo;cdecl;", "\t", "end;", "", "TFoo=class(TOCGenericImport<FooClass,Foo>)",
                   "end;", "", "", "", ""}));
  // The two interfaces get distinct GUIDs. A second call returns the same GUIDs and the same
  // number of lines, because the output is built once.
  const Lines guids = Guids(lines);
  ASSERT_EQ(guids.size(), 2u);
  EXPECT_NE(guids[0], guids[1]);
  EXPECT_EQ(Guids(element.GenerateODCodeLines()), guids);
  EXPECT_EQ(element.GenerateODCodeLines().Count(), lines.Count());
  // The loader binds to the Objective-C class symbol of Foo.
  EXPECT_EQ(element.GetImple(), "function Foo_FakeLoader : Foo; cdecl; external {$I OrvikMapDylibName.inc} name 'OBJC_CLASS_$_Foo';");
}

TEST_F(InterfaceTest, ClassMethodStandsOnceInTheClassInterface) {
  TOCClassStruct element;
  LineList block = LineList::InputLines({"@interface Foo : NSObject", "+ (void)reset;", "@end"});
  element.ParseObjectiveCCodeLines(block);
  const Lines lines = element.GenerateODCodeLines().Lines();
  const Lines classInterface(lines.begin() + 7, lines.begin() + 11);
  EXPECT_EQ(classInterface, (Lines{"\t//+ (void)reset;", "\tprocedure reset;cdecl;", "\t", "end;"}));
}

TEST_F(InterfaceTest, HeadNoteCategoryAndForwardDeclaration) {
  struct Case {
    std::string head;
    std::string instanceLine;
    std::string classLine;
  };
  const Case cases[] = {
      {"@interface Foo : NSObject // note", "Foo=interface(NSObject)//// note", "FooClass=interface(NSObjectClass)//"},
      {"@interface Foo (Extras)", "FooExtras=interface(Foo)//Extras", "FooExtrasClass=interface(FooClass)//Extras"},
  };
  // The head's trailing comment goes into the instance line only. A category's class interface
  // derives from the class's "Class" interface.
  for (const auto& c : cases) {
    TOCClassStruct element;
    LineList block = LineList::InputLines({c.head, "@end"});
    element.ParseObjectiveCCodeLines(block);
    const LineList& lines = element.GenerateODCodeLines();
    EXPECT_EQ(lines[1], c.instanceLine);
    EXPECT_EQ(lines[5], c.classLine);
  }

  TOCClassStruct forward;
  LineList head = LineList::InputLines({"  @interface Foo : NSObject;"});
  // A forward declaration yields only its echo and no loader.
  forward.ParseObjectiveCCodeLines(head);
  EXPECT_EQ(forward.GenerateODCodeLines().Lines(), Lines{"//  @interface Foo : NSObject;"});
  EXPECT_EQ(forward.GetImple(), "");

  TOCClassStruct nameless;
  LineList bad = LineList::InputLines({"@interface Foo", "- (void)a;", "@end"});
  nameless.ParseObjectiveCCodeLines(bad);
  // A head without ":" or "(" gives no name, and nothing is generated.
  EXPECT_TRUE(nameless.GenerateODCodeLines().Empty());
  EXPECT_EQ(nameless.GetImple(), "function _FakeLoader : ; cdecl; external {$I OrvikMapDylibName.inc} name 'OBJC_CLASS_$_';");
}

// A category adds to a class declared elsewhere: its interfaces derive from
// the class's, and it declares neither the class nor its loader again.
TEST_F(InterfaceTest, CategoryDerivesFromItsClass) {
  TOCClassStruct element;
  LineList block = LineList::InputLines({"@interface Foo () <NSCopying>", "- (instancetype)initWithBar:(id)bar;",
                                         "+ (instancetype)fooWithBar:(id)bar;", "@end"});
  element.ParseObjectiveCCodeLines(block);
  EXPECT_EQ(MaskGuids(element.GenerateODCodeLines()),
            (Lines{"//@interface Foo () <NSCopying>", "FooExtension=interface(Foo)//", "['{GUID}']",
                   "\t//- (instancetype)initWithBar:(id)bar;", "\tfunction initWithBar(bar:id):Foo;cdecl;", "\t",
                   "end;", "", "FooExtensionClass=interface(FooClass)//", "['{GUID}']",
                   "\t//+ (instancetype)fooWithBar:(id)bar;", "\tfunction fooWithBar(bar:id):Foo;cdecl;", "\t",
                   "end;", "", "", "", ""}));
  EXPECT_FALSE(element.DeclaresClass());
  EXPECT_EQ(element.GetImple(), "");
}

// Methods whose Pascal names collide within one interface, ignoring case,
// are all declared "overload"; the class methods form an interface of their own.
TEST_F(InterfaceTest, CollidingNamesAreOverloaded) {
  TOCClassStruct element;
  LineList block = LineList::InputLines(
      {"@interface Foo : NSObject", "- (void)close;", "- (void)Close:(id)sender;", "- (void)open;",
       "- (void)type;", "- (void)type:(id)kind;", "@property (nonatomic) int count; // n",
       "- (void)setCount:(NSNumber *)count;", "+ (void)close;", "+ (void)reset;", "+ (void)reset:(id)a;", "@end"});
  element.ParseObjectiveCCodeLines(block);
  Lines declarations;
  for (const std::string& line : element.GenerateODCodeLines().Lines()) {
    if (line.starts_with("\tprocedure") || line.starts_with("\tfunction") || line.starts_with("\t[")) {
      declarations.push_back(line);
    }
  }
  EXPECT_EQ(declarations, (Lines{"\tprocedure close;cdecl;overload;", "\tprocedure Close(sender:id);cdecl;overload;",
                                 "\tprocedure open;cdecl;", "\t[MethodName('type')]", "\tprocedure _type;cdecl;overload;",
                                 "\t[MethodName('type:')]", "\tprocedure _type(kind:id);cdecl;overload;", "\tfunction count:Integer;cdecl;// n",
                                 "\tprocedure setCount(count:Integer);cdecl;overload;// n",
                                 "\tprocedure setCount(count:NSNumber);cdecl;overload;",
                                 "\tprocedure close;cdecl;", "\tprocedure reset;cdecl;overload;",
                                 "\tprocedure reset(a:id);cdecl;overload;"}));
}

// Class properties are declared by the class interface, and a read-only
// property declares no setter; overloads are counted on what each interface
// declares.
TEST_F(InterfaceTest, ClassPropertiesGoIntoTheClassInterface) {
  // level is read-only, so its explicit setter has no twin and is not overloaded. The class
  // property count collides with +count:, but not with -count, which is in the instance interface.
  TOCClassStruct element;
  LineList block = LineList::InputLines(
      {"@interface Foo : NSObject", "@property (class, readonly, nonatomic) Foo *shared;",
       "@property (nonatomic, readonly) int level;", "- (void)setLevel:(int)level;", "@property (class) int count;",
       "- (int)count;", "+ (int)count:(id)kind;", "- (Foo *)shared;", "@end"});
  element.ParseObjectiveCCodeLines(block);
  const Lines lines = MaskGuids(element.GenerateODCodeLines());
  // The last seven lines, the import class and the blank lines after it, are left out of the
  // comparison.
  EXPECT_EQ(Lines(lines.begin(), lines.end() - 7),
            (Lines{"//@interface Foo : NSObject", "Foo=interface(NSObject)//", "['{GUID}']",
                   "	//@property (nonatomic, readonly) int level;", "	function level:Integer;cdecl;",
                   "	//- (void)setLevel:(int)level;", "	procedure setLevel(level:Integer);cdecl;", "	",
                   "	//- (int)count;", "	function count:Integer;cdecl;", "	", "	//- (Foo *)shared;",
                   "	function shared:Foo;cdecl;", "	", "end;", "", "FooClass=interface(NSObjectClass)//",
                   "['{GUID}']", "	//@property (class, readonly, nonatomic) Foo *shared;",
                   "	function shared:Foo;cdecl;", "	//@property (class) int count;",
                   "	function count:Integer;cdecl;overload;", "	procedure setCount(count:Integer);cdecl;",
                   "	//+ (int)count:(id)kind;", "	function count(kind:id):Integer;cdecl;overload;", "	", "end;"}));
}

TEST_F(InterfaceTest, InstanceVariablesBecomeCommentLines) {
  TOCClassStruct element;
  LineList block = LineList::InputLines({"@interface Foo : NSObject {", "    NSString *_name;", "    // counted",
                                         "    int _count; // total", "}", "- (void)go;", "@end"});
  element.ParseObjectiveCCodeLines(block);
  ASSERT_EQ(element.OCCodeLineElementStructList.size(), 4u);
  EXPECT_NE(dynamic_cast<TOCVariableStruct*>(element.OCCodeLineElementStructList[1].get()), nullptr);
  const Lines lines = MaskGuids(element.GenerateODCodeLines());
  // Each instance variable line is shown as its struct's quoted, comma-joined text inside a "\t//"
  // comment. A plain comment line is only prefixed.
  EXPECT_EQ(Lines(lines.begin() + 3, lines.begin() + 9),
            (Lines{"\t//\"    //NSString *_name;\",_name:NSString;", "\t//// counted",
                   "\t//\"    //int _count; // total\",\"_count:Integer;// total\"", "\t//- (void)go;",
                   "\tprocedure go;cdecl;", "\t"}));
}

TEST_F(InterfaceTest, BraceClosedOnTheHeadLineStillOpensInstanceVariables) {
  TOCClassStruct element;
  // "{}" on the head line still starts the instance-variable section, which runs to the line that
  // begins with "}". The list ends up with that section and then one method.
  LineList block = LineList::InputLines({"@interface Foo : NSObject {}", "- (void)a;", "} - (void)b;", "- (void)c;", "@end"});
  element.ParseObjectiveCCodeLines(block);
  ASSERT_EQ(element.OCCodeLineElementStructList.size(), 2u);
  EXPECT_NE(dynamic_cast<TOCVariableStruct*>(element.OCCodeLineElementStructList[0].get()), nullptr);
  EXPECT_NE(dynamic_cast<TOCProcedureStruct*>(element.OCCodeLineElementStructList[1].get()), nullptr);
}

TEST_F(InterfaceTest, BlockCommentsAndMultiLineMethodsAreGathered) {
  TOCClassStruct element;
  LineList block = LineList::InputLines({"@interface Foo : NSObject", "/**", " * \xE8\xAF\xB4\xE6\x98\x8E", " */",
                                         "- (void)setObject:(id)obj", "           forKey:(NSString *)key;", "@end"});
  element.ParseObjectiveCCodeLines(block);
  ASSERT_EQ(element.OCCodeLineElementStructList.size(), 2u);
  EXPECT_EQ(element.OCCodeLineElementStructList[0]->GenerateODCodeLines().Lines(),
            (Lines{"//{*", "// * \xE8\xAF\xB4\xE6\x98\x8E", "// }"}));
  const LineList& method = element.OCCodeLineElementStructList[1]->GenerateODCodeLines();
  EXPECT_EQ(method[3], "[MethodName('setObject:forKey:')]");
  EXPECT_EQ(method[4], "procedure setObjectforKey(obj:id;key:NSString);cdecl;");
}

TEST_F(InterfaceTest, InputLinesReadPastTheEndAsEmptyLines) {
  // Neither the method nor the instance variables are closed: the walk takes
  // one empty line past the end of the input and stops.
  TOCClassStruct methodOpen;
  // InputLines gives an empty string for any index past the end. The open method therefore gathers
  // its line and one empty line, then its joined text.
  LineList open = LineList::InputLines({"@interface Foo : NSObject", "- (void)go"});
  methodOpen.ParseObjectiveCCodeLines(open);
  ASSERT_EQ(methodOpen.OCCodeLineElementStructList.size(), 1u);
  EXPECT_EQ(methodOpen.OCCodeLineElementStructList[0]->ObjectiveCCodeLines.Lines(),
            (Lines{"- (void)go", "", " - (void)go "}));

  TOCClassStruct variablesOpen;
  LineList ivars = LineList::InputLines({"@interface Foo : NSObject {", "int a;"});
  variablesOpen.ParseObjectiveCCodeLines(ivars);
  EXPECT_EQ(variablesOpen.OCCodeLineElementStructList.size(), 2u);
}

TEST_F(InterfaceTest, BlockGatheredByTheEngineRaisesPastItsEnd) {
  TOCClassStruct element;
  LineList block{"@interface Foo : NSObject", "/*", "@end"};
  EXPECT_THROW(element.ParseObjectiveCCodeLines(block), EListError);
  LineList method{"@interface Foo : NSObject", "- (void)go", "@end"};
  try {
    element.ParseObjectiveCCodeLines(method);
    FAIL() << "no error";
  } catch (const EListError& error) {
    // Index 3 is one past the last of the three lines.
    EXPECT_STREQ(error.what(), "List index out of bounds (3)");
  }
}

TEST_F(InterfaceTest, MembersOfEveryBlockCollectUnderTheLastHead) {
  TOCClassStruct element;
  LineList block = LineList::InputLines(
      {"@interface A : NSObject", "- (void)a;", "@end", "@interface B : NSObject", "- (void)b;", "@end"});
  // Both blocks are read into one struct: the head is overwritten by B, while the methods of both
  // blocks are kept.
  element.ParseObjectiveCCodeLines(block);
  EXPECT_EQ(element.OCClassNameStruct._ClassName, "B");
  EXPECT_EQ(element.OCCodeLineElementStructList.size(), 2u);
}

}  // namespace
}  // namespace korvane
