/*
 * Checks how TOCPropertyStruct reads one Objective-C @property line and what Pascal it writes from
 * it. Each test parses a fresh struct with ParseOCCodeLine, then compares either the parsed fields
 * or the lines of GenerateODCodeLines. For protocol use it also compares the event types, event
 * members and parameter strings, and the forwarding bodies that GetImple builds once OwnerName is
 * set. The fixture resets ConversionState before every test, so no test depends on what an earlier
 * one parsed.
 */
#include <gtest/gtest.h>

#include "elements/TOCClassStruct.h"
#include "elements/TOCPropertyStruct.h"
#include "lineservices/ConversionState.h"

namespace korvane {
namespace {

using Lines = std::vector<std::string>;

class PropertyTest : public ::testing::Test {
 protected:
  // Runs before each test; without the reset, state left by an earlier test could change how a
  // later line is read.
  void SetUp() override { ConversionState().Reset(); }
};

TEST_F(PropertyTest, ParsesTypeNameAndAttributes) {
  // Expected results for one input line; an empty getter or setter means that attribute was not
  // read.
  struct Case {
    std::string line;
    std::string type;
    std::string name;
    std::string getter;
    std::string setter;
    bool readOnly;
    bool isClass;
  };
  // Traced cases: "setter=setOn:" loses its trailing colon, "getter = isOn" with spaces around the
  // sign is not read at all, protocol and generic brackets become braces with the star joined to
  // the type, IBOutlet is dropped, a type of the form TMyEvent gives the name My, and a line
  // without its closing semicolon leaves the name empty.
  const Case cases[] = {
      {"@property (nonatomic, copy) NSString *title;", "NSString*", "title", "", "", false, false},
      {"@property (nonatomic, getter=isEnabled) BOOL enabled;", "BOOL", "enabled", "isEnabled", "", false, false},
      {"@property (nonatomic, setter=setOn:) BOOL on;", "BOOL", "on", "", "setOn", false, false},
      {"@property (nonatomic, setter=turnOn) BOOL on;", "BOOL", "on", "", "turnOn", false, false},
      {"@property (nonatomic, getter = isOn) BOOL on;", "BOOL", "on", "", "", false, false},
      {"@property (nonatomic, readonly) NSUInteger count;", "NSUInteger", "count", "", "", true, false},
      {"@property (nonatomic, weak) id<UITableViewDelegate> delegate;", "id{UITableViewDelegate}", "delegate", "", "",
       false, false},
      {"@property (nonatomic, weak) IBOutlet UILabel *label;", "UILabel*", "label", "", "", false, false},
      {"@property (nonatomic, copy) NSArray<NSString *> *names;", "NSArray{NSString*}*", "names", "", "", false, false},
      {"@property (nonatomic) TMyEvent handler;", "TMyEvent", "My", "", "", false, false},
      {"@property NSString *name", "NSString*", "", "", "", false, false},
      {"@property (class) int count;", "int", "count", "", "", false, true},
      {"@property (class, readonly, nonatomic) Foo *shared;", "Foo*", "shared", "", "", true, true},
      // A type named Class is no attribute.
      {"@property (nonatomic) Class kind;", "Class", "kind", "", "", false, false},
      {"@property (readonly) unsigned long long size;", "unsigned long long", "size", "", "", true, false},
      {"@property struct Node *head;", "struct Node*", "head", "", "", false, false},
      // Not a property line: the cut of the keyword drops the character it ends in.
      {"NSData \xE6\x97\xA5*references;", "*", "references", "", "", false, false},
  };
  // A new struct per case, so fields set by one line cannot carry over into the next.
  for (const auto& c : cases) {
    TOCPropertyStruct property;
    property.ParseOCCodeLine(c.line);
    EXPECT_EQ(property.PropertyDataType, c.type) << c.line;
    EXPECT_EQ(property.PropertyName, c.name) << c.line;
    EXPECT_EQ(property.GetterFunctionName, c.getter) << c.line;
    EXPECT_EQ(property.SetterFunctionName, c.setter) << c.line;
    EXPECT_EQ(property.PropertyIsReadOnly, c.readOnly) << c.line;
    EXPECT_EQ(property.PropertyIsClass, c.isClass) << c.line;
  }
}

TEST_F(PropertyTest, GeneratesGetterAndSetter) {
  struct Case {
    std::string line;
    Lines pascal;  // after the echo
  };
  // The setter is "set" plus the name with its first letter raised, whatever getter= says, unless
  // setter= names it. Names such as type, end, string and and get a leading underscore plus a
  // MethodName attribute that keeps the Objective-C selector, colon included for a setter. A
  // trailing comment is copied onto each generated line, and readonly drops the setter even when
  // setter= is given.
  const Case cases[] = {
      {"@property (nonatomic, copy) NSString *title;",
       {"function title:NSString;cdecl;", "procedure setTitle(title:NSString);cdecl;"}},
      {"@property (nonatomic, getter=isEnabled) BOOL enabled;",
       {"function isEnabled:Boolean;cdecl;", "procedure setEnabled(enabled:Boolean);cdecl;"}},
      // The class of a read-only property has no setter to call.
      {"@property (nonatomic, readonly) NSUInteger count;", {"function count:NSUInteger;cdecl;"}},
      {"@property (readonly, getter=isDone, setter=finish:) BOOL done; // n", {"function isDone:Boolean;cdecl;// n"}},
      {"@property (class, nonatomic) int level;",
       {"function level:Integer;cdecl;", "procedure setLevel(level:Integer);cdecl;"}},
      // A renamed getter keeps its selector, which takes no argument.
      {"@property (nonatomic) NSInteger type;",
       {"[MethodName('type')]", "function _type:NSInteger;cdecl;", "procedure setType(_type:NSInteger);cdecl;"}},
      {"@property (nonatomic, getter=end) BOOL done;",
       {"[MethodName('end')]", "function _end:Boolean;cdecl;", "procedure setDone(done:Boolean);cdecl;"}},
      {"@property (nonatomic, setter=and:) BOOL both;",
       {"function both:Boolean;cdecl;", "[MethodName('and:')]", "procedure _and(both:Boolean);cdecl;"}},
      {"@property (nonatomic, copy) NSString *string;",
       {"[MethodName('string')]", "function _string:NSString;cdecl;", "procedure setString(_string:NSString);cdecl;"}},
      {"@property (nonatomic) int level; // \xE7\xAD\x89\xE7\xBA\xA7",
       {"function level:Integer;cdecl;// \xE7\xAD\x89\xE7\xBA\xA7",
        "procedure setLevel(level:Integer);cdecl;// \xE7\xAD\x89\xE7\xBA\xA7"}},
      {"@property unsigned long long size;",
       {"function size:UInt64;cdecl;", "procedure setSize(size:UInt64);cdecl;"}},
      {"@property char **argv;", {"function argv:Pointer;cdecl;", "procedure setArgv(argv:Pointer);cdecl;"}},
      // A name that starts outside ASCII is kept whole behind "set".
      {"@property int \xE5\x80\xBC;", {"function \xE5\x80\xBC:Integer;cdecl;", "procedure set\xE5\x80\xBC(\xE5\x80\xBC:Integer);cdecl;"}},
  };
  for (const auto& c : cases) {
    TOCPropertyStruct property;
    property.ParseOCCodeLine(c.line);
    // The expected listing opens with the source line echoed behind "//", followed by the case's
    // Pascal lines.
    Lines expected{"//" + c.line};
    expected.insert(expected.end(), c.pascal.begin(), c.pascal.end());
    EXPECT_EQ(property.GenerateODCodeLines().Lines(), expected) << c.line;
    // A second call must give the same lines, not the first result with the declarations added
    // again.
    EXPECT_EQ(property.GenerateODCodeLines().Lines(), expected) << "generated once: " << c.line;
  }
}

TEST_F(PropertyTest, WithoutNameGeneratesNothing) {
  // Without the closing semicolon no name is read, and a nameless property produces no lines, not
  // even the echo.
  TOCPropertyStruct property;
  property.ParseOCCodeLine("@property NSString *name");
  EXPECT_TRUE(property.GenerateODCodeLines().Empty());
}

TEST_F(PropertyTest, BlockPropertyTakesItsNameFromTheBlockType) {
  const std::string line = "@property (nonatomic, copy) void (^handler)(BOOL finished);";
  TOCClassStruct owner;
  // Given an owner, the property writes the block's procedure type into the owner's
  // PreDatatypeDeclareStringList, where the test reads it.
  TOCPropertyStruct property(&owner);
  property.ParseOCCodeLine(line);
  // The type name is T, the block variable's name and Event; the block's BOOL parameter becomes
  // finished:Boolean in the declared type.
  EXPECT_EQ(property.PropertyDataType, "ThandlerEvent");
  EXPECT_EQ(property.PropertyName, "handler");
  EXPECT_EQ(owner.PreDatatypeDeclareStringList.Lines(),
            Lines{"ThandlerEvent=procedure (finished:Boolean) of object;"});
  // Index 1 is the first line after the echo.
  EXPECT_EQ(property.GenerateODCodeLines()[1], "function handler:ThandlerEvent;cdecl;");
}

TEST_F(PropertyTest, ProtocolFamilyIgnoresAccessorNamesAndCase) {
  TOCPropertyStruct property;
  // The getter is renamed to theDelegate, yet every event name below is built from the property
  // name, and the setter's event uses lowercase set plus the name as written.
  property.ParseOCCodeLine("@property (nonatomic, getter=theDelegate) id delegate;");
  EXPECT_EQ(property.GetDeclareEventDataType_Get(ParsedTypeNames()), "TOndelegate=function():id of object;");
  EXPECT_EQ(property.GetDeclareEventDataType_Set(ParsedTypeNames()), "TOnsetdelegate=procedure(delegate:id) of object;");
  EXPECT_EQ(property.GetDeclareEventMember_Get(), "Ondelegate:TOndelegate;");
  EXPECT_EQ(property.GetDeclareEventMember_Set(), "Onsetdelegate:TOnsetdelegate;");
  EXPECT_EQ(property.GetParamListStr_Set(), "delegate");
  EXPECT_EQ(property.GetParamListStr_Get(), "");
  property.OwnerName = "FooDelegate";
  // With OwnerName set the class is TFooDelegate; the setter body comes first, then one empty
  // line, then the getter body: 7 + 1 + 7 = 15 lines.
  EXPECT_EQ(property.GetImple().Lines(),
            (Lines{"procedure  TFooDelegate.setdelegate(delegate:id);", "begin", "\tif Assigned(Onsetdelegate) then",
                   "\tbegin", "\t\tOnsetdelegate(delegate);", "\tend;", "end;", "",
                   "function  TFooDelegate.delegate():id;", "begin", "\tif Assigned(Ondelegate) then", "\tbegin",
                   "\t\tResult:=Ondelegate();", "\tend;", "end;"}));
  EXPECT_EQ(property.GetImple().Count(), 15);
}

TEST_F(PropertyTest, ReadOnlyPropertyHasOnlyTheGetterBody) {
  TOCPropertyStruct property;
  property.ParseOCCodeLine("@property (readonly) int level;");
  property.OwnerName = "FooDelegate";
  // With readonly, HasSetter is false and GetImple writes only the seven getter lines, with no
  // setter body or separating empty line.
  EXPECT_FALSE(property.HasSetter());
  EXPECT_EQ(property.GetImple().Lines(),
            (Lines{"function  TFooDelegate.level():Integer;", "begin", "\tif Assigned(Onlevel) then", "\tbegin",
                   "\t\tResult:=Onlevel();", "\tend;", "end;"}));
}

TEST_F(PropertyTest, ProtocolBodyOfAReservedNameImplementsTheRepairedGetter) {
  TOCPropertyStruct property;
  property.ParseOCCodeLine("@property (nonatomic) int label;");
  property.OwnerName = "P";
  // For label, the setter's parameter and the getter's body name take a leading underscore, while
  // the event names keep the plain name.
  EXPECT_EQ(property.GetDeclareEventDataType_Set(ParsedTypeNames()), "TOnsetlabel=procedure(_label:Integer) of object;");
  EXPECT_EQ(property.GetImple()[0], "procedure  TP.setlabel(_label:Integer);");
  // Index 8 follows the seven setter lines and the empty line; index 12 is the getter's Result
  // line, four lines further on.
  EXPECT_EQ(property.GetImple()[8], "function  TP._label():Integer;");
  EXPECT_EQ(property.GetImple()[12], "\t\tResult:=Onlabel();");
}

}  // namespace
}  // namespace korvane
