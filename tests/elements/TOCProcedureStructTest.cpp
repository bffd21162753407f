/*
 * Checks TOCProcedureStruct, which converts an Objective-C method declaration into a Pascal method
 * marked cdecl. ParseOCCodeLine and ParseObjectiveCCodeLines split the selector into
 * ProcedureName, the first parameter, and the OtherProcedureNames, OtherParamNames and
 * OtherParamDataTypes lists. GenerateODCodeLines echoes the source and adds a MethodName attribute
 * when the Pascal name is not the plain selector. The Append helpers and GetImple build event
 * types, event members and forwarding bodies. An owning TOCClassStruct supplies the interface name
 * for instancetype and receives block type declarations.
 */
#include <gtest/gtest.h>

#include "Appended.h"
#include "elements/TOCClassStruct.h"
#include "elements/TOCProcedureStruct.h"
#include "lineservices/ConversionState.h"

namespace korvane {
namespace {

using Lines = std::vector<std::string>;
using testing::Appended;

class MethodTest : public ::testing::Test {
 protected:
  void SetUp() override { ConversionState().Reset(); }
};

TEST_F(MethodTest, GeneratesAttributeAndDeclaration) {
  struct Case {
    std::string line;
    Lines pascal;  // the lines after the echo, before the closing empty line
  };
  // The rows show several rules. A parameter named with a reserved word such as object, file, in
  // or type gets a leading underscore. A method named with one becomes _name and keeps its
  // selector in the attribute. Selector parts are joined into one name. Stars are dropped from
  // object types, NSError ** becomes PNSError, and pointers to char become Pointer. Trailing
  // attribute macros are removed, and "..." is kept as a {...} comment.
  const Case cases[] = {
      {"- (void)viewDidLoad;", {"procedure viewDidLoad;cdecl;"}},
      // "object" is a reserved word: the parameter is repaired.
      {"- (BOOL)isEqual:(id)object;", {"function isEqual(_object:id):Boolean;cdecl;"}},
      {"- (void)setObject:(id)obj forKey:(NSString *)key;",
       {"[MethodName('setObject:forKey:')]", "procedure setObjectforKey(obj:id;key:NSString);cdecl;"}},
      {"- (void)tableView:(UITableView *)tableView didSelectRowAtIndexPath:(NSIndexPath *)indexPath;",
       {"[MethodName('tableView:didSelectRowAtIndexPath:')]",
        "procedure tableViewdidSelectRowAtIndexPath(tableView:UITableView;indexPath:NSIndexPath);cdecl;"}},
      // A renamed method keeps its true selector: a colon only where an argument follows.
      {"- (void)end;", {"[MethodName('end')]", "procedure _end;cdecl;"}},
      {"- (void)end:(id)sender;", {"[MethodName('end:')]", "procedure _end(sender:id);cdecl;"}},
      {"- (NSString *)label;", {"[MethodName('label')]", "function _label:NSString;cdecl;"}},
      {"- (BOOL)writeToFile:(NSString *)file atomically:(BOOL)in;",
       {"[MethodName('writeToFile:atomically:')]", "function writeToFileatomically(_file:NSString;_in:Boolean):Boolean;cdecl;"}},
      // Without a return type a method returns an object.
      {"- source;", {"function source:id;cdecl;"}},
      {"+ new;", {"function new:id;cdecl;"}},
      {"- initWithName:(NSString *)n;", {"function initWithName(n:NSString):id;cdecl;"}},
      {"- set;", {"[MethodName('set')]", "function _set:id;cdecl;"}},
      // The variadic arguments are left out; the selector has no part for them.
      {"- (id)initWithFormat:(NSString *)fmt, ... NS_FORMAT_FUNCTION(1,2);",
       {"function initWithFormat(fmt:NSString{...}):id;cdecl;"}},
      {"- (id)initWithObjects:(id)first,...;", {"function initWithObjects(first:id{...}):id;cdecl;"}},
      {"- (void)log:(int)level format:(NSString *)format, ...;",
       {"[MethodName('log:format:')]", "procedure logformat(level:Integer;format:NSString{...});cdecl;"}},
      {"- (void)setKind:(NSInteger)type;", {"procedure setKind(_type:NSInteger);cdecl;"}},
      {"- (BOOL)load:(NSError **)error;", {"function load(error:PNSError):Boolean;cdecl;"}},
      {"- (unsigned int)count;", {"function count:Cardinal;cdecl;"}},
      {"- (const unsigned char *)bytes;", {"function bytes:Pointer;cdecl;"}},
      {"- (id<NSCopying>)key:(id<NSCopying>)a with:(id<NSCopying>)b;",
       {"[MethodName('key:with:')]", "function keywith(a:id{NSCopying};b:PNSCopying{id<NSCopying>}):id{NSCopying};cdecl;"}},
      {"+ (instancetype)sharedManager;", {"function sharedManager:instancetype;cdecl;"}},
      {"- (nullable NSString *)titleForKey:(nonnull NSString *)key; // \xE4\xB8\xAD",
       {"function titleForKey(key:nonnull NSString):{nullable} NSString;cdecl;"}},
      {"- (void)foo:(int)a DEPRECATED_MSG_ATTRIBUTE(\"use bar: instead\");", {"procedure foo(a:Integer);cdecl;"}},
      {"- (void)tap:(id)sender :(int)count;", {"[MethodName('tap::')]", "procedure tap(sender:id;count:Integer);cdecl;"}},
  };
  for (const auto& c : cases) {
    TOCProcedureStruct method;
    method.ParseOCCodeLine(c.line);
    Lines expected{"//" + c.line};
    expected.insert(expected.end(), c.pascal.begin(), c.pascal.end());
    // Each generation ends with one empty line.
    expected.push_back("");
    EXPECT_EQ(method.GenerateODCodeLines().Lines(), expected) << c.line;
  }
}

TEST_F(MethodTest, ParsesSelectorPartsAndParameters) {
  TOCProcedureStruct method;
  method.ParseOCCodeLine("- (void)tableView:(UITableView *)tableView didSelectRowAtIndexPath:(NSIndexPath *)indexPath;");
  EXPECT_EQ(method.ProcedureType, "-");
  EXPECT_EQ(method.ProcedureDataType, "void");
  EXPECT_EQ(method.ProcedureName, "tableView");
  EXPECT_EQ(method.FirstParamName, "tableView");
  // The stored type keeps the source spacing and star. Conversion happens only when generating.
  EXPECT_EQ(method.FirstParamDataType, "UITableView *");
  EXPECT_EQ(method.OtherProcedureNames.Lines(), Lines{"didSelectRowAtIndexPath"});
  EXPECT_EQ(method.OtherParamNames.Lines(), Lines{"indexPath"});
  EXPECT_EQ(method.OtherParamDataTypes.Lines(), Lines{"NSIndexPath *"});
  EXPECT_TRUE(method.ProcedureHasEnd);
  EXPECT_EQ(Appended(method, &TOCProcedureStruct::AppendProcedureName), "tableViewdidSelectRowAtIndexPath");
}

TEST_F(MethodTest, PartsWithoutTypeOrName) {
  struct Case {
    std::string line;
    Lines parts;
    Lines names;
    Lines types;
  };
  // A part ending in a colon with nothing after it is still listed but adds no name or type. A
  // part with a type but no name repeats the previous name.
  const Case cases[] = {
      // No bracket left: the part has no parameter.
      {"- (void)a:(int)x b:(int)y c:;", {"b", "c"}, {"y"}, {"int"}},
      // No name after the type: the name of the part before stays.
      {"- (void)a:(int)x b:(int)y c:(int)", {"b", "c"}, {"y", "y"}, {"int", "int"}},
      {"- (void)a:(int)x *b:(int)*y;", {"b"}, {"y"}, {"int*"}},
      {"- (void)a:(int)x b:(NSArray<NSString *> *)y c:(id<P>)z;", {"b", "c"}, {"y", "z"},
       {"NSArray<NSString *> *", "id<P>"}},
  };
  for (const auto& c : cases) {
    TOCProcedureStruct method;
    method.ParseOCCodeLine(c.line);
    EXPECT_EQ(method.OtherProcedureNames.Lines(), c.parts) << c.line;
    EXPECT_EQ(method.OtherParamNames.Lines(), c.names) << c.line;
    EXPECT_EQ(method.OtherParamDataTypes.Lines(), c.types) << c.line;
  }
}

TEST_F(MethodTest, IncompleteLinesStopEarly) {
  TOCProcedureStruct open;
  // Without a semicolon ProcedureHasEnd stays false and no name is parsed, so more lines must be
  // gathered first. A nameless method generates only the closing empty line.
  open.ParseOCCodeLine("- (NSError *)lastError");
  EXPECT_FALSE(open.ProcedureHasEnd);
  EXPECT_EQ(open.ProcedureName, "");

  TOCProcedureStruct nameless;
  nameless.ParseOCCodeLine("- ;");
  EXPECT_EQ(nameless.ProcedureType, "-");
  EXPECT_EQ(nameless.ProcedureName, "");
  EXPECT_EQ(nameless.GenerateODCodeLines().Lines(), Lines{""});

  // Without a return type the line still ends the declaration.
  TOCProcedureStruct untyped;
  untyped.ParseOCCodeLine("- foo;");
  EXPECT_TRUE(untyped.ProcedureHasEnd);
  EXPECT_EQ(untyped.ProcedureDataType, "id");

  // A first character outside ASCII is taken whole.
  TOCProcedureStruct chinese;
  // ProcedureType takes the first whole UTF-8 character, not just its first byte.
  chinese.ParseOCCodeLine("\xE4\xB8\xAD(void)x;");
  EXPECT_EQ(chinese.ProcedureType, "\xE4\xB8\xAD");
  EXPECT_EQ(chinese.ProcedureName, "x");
}

TEST_F(MethodTest, EveryGenerationAddsOneEmptyLine) {
  TOCProcedureStruct method;
  method.ParseOCCodeLine("- (void)viewDidLoad;");
  // The second call appends another empty line instead of rebuilding the output.
  method.GenerateODCodeLines();
  const Lines lines = method.GenerateODCodeLines().Lines();
  EXPECT_EQ(lines, (Lines{"//- (void)viewDidLoad;", "procedure viewDidLoad;cdecl;", "", ""}));
}

TEST_F(MethodTest, MultiLineMethodEchoesItsLinesAndTheJoinedLine) {
  TOCProcedureStruct method;
  // The "// first" comment is removed before joining. ObjectiveCCodeLines holds both source lines
  // plus one joined line that starts with a blank, with one more blank between the parts.
  LineList block{"- (void)setObject:(id)obj // first", "           forKey:(NSString *)key;"};
  method.ParseObjectiveCCodeLines(block);
  EXPECT_EQ(method.ObjectiveCCodeLines.Lines(),
            (Lines{"- (void)setObject:(id)obj // first", "           forKey:(NSString *)key;",
                   " - (void)setObject:(id)obj " + std::string(" ") + "           forKey:(NSString *)key;"}));
  EXPECT_EQ(Appended(method, &TOCProcedureStruct::AppendProcedureName), "setObjectforKey");
  // Index 4 because the three echo lines and the MethodName attribute come first.
  EXPECT_EQ(method.GenerateODCodeLines()[4], "procedure setObjectforKey(obj:id;key:NSString);cdecl;");
}

TEST_F(MethodTest, InstancetypeBecomesTheInterfaceOnlyForReturnTypesOfOwnedMethods) {
  // instancetype is replaced by the owner's interface name Foo only in the return type. The
  // parameter keeps instancetype, and a method without an owner keeps it everywhere.
  TOCClassStruct owner;
  owner.OCClassNameStruct.ParseOCCodeLine("@interface Foo : NSObject");
  TOCProcedureStruct owned(&owner);
  owned.ParseOCCodeLine("+ (instancetype)withOther:(instancetype)other;");
  EXPECT_EQ(owned.GenerateODCodeLines()[1], "function withOther(other:instancetype):Foo;cdecl;");

  TOCProcedureStruct alone;
  alone.ParseOCCodeLine("+ (instancetype)sharedManager;");
  EXPECT_EQ(alone.GenerateODCodeLines()[1], "function sharedManager:instancetype;cdecl;");
}

TEST_F(MethodTest, BlockParameterIsDeclaredOnOwnerOrSelf) {
  const std::string line = "- (void)run:(void (^)(BOOL finished))handler;";
  // The block type's name is T, then its mapped parameter type Boolean, then _Event. The
  // parameter's own type becomes that name.
  const Lines declaration{"TBoolean_Event=procedure (finished:Boolean) of object;"};

  TOCProcedureStruct alone;
  alone.ParseOCCodeLine(line);
  EXPECT_EQ(alone.FirstParamDataType, "TBoolean_Event");
  EXPECT_EQ(alone.PreDatatypeDeclareStringList.Lines(), declaration);

  TOCClassStruct owner;
  // With an owner, the declaration goes to the owner's list and the method's own list stays empty.
  TOCProcedureStruct owned(&owner);
  owned.ParseOCCodeLine(line);
  EXPECT_TRUE(owned.PreDatatypeDeclareStringList.Empty());
  EXPECT_EQ(owner.PreDatatypeDeclareStringList.Lines(), declaration);
}

TEST_F(MethodTest, EventTypeMemberAndForwardingBody) {
  TOCProcedureStruct voidMethod;
  voidMethod.ParseOCCodeLine("- (void)tableView:(UITableView *)tableView didSelectRowAtIndexPath:(NSIndexPath *)indexPath;");
  // A void method gives a procedure ... of object event type and a member named On plus the joined
  // selector. GetImple writes a body for class T plus OwnerName that calls the member only when it
  // is assigned, passing the parameter names in order.
  EXPECT_EQ(Appended(voidMethod, &TOCProcedureStruct::AppendDeclareEventDataType, ParsedTypeNames()),
            "TOntableViewdidSelectRowAtIndexPath=procedure(tableView:UITableView;indexPath:NSIndexPath) of object;");
  EXPECT_EQ(Appended(voidMethod, &TOCProcedureStruct::AppendDeclareEventMember),
            "OntableViewdidSelectRowAtIndexPath:TOntableViewdidSelectRowAtIndexPath;");
  voidMethod.OwnerName = "FooDelegate";
  EXPECT_EQ(voidMethod.GetImple().Lines(),
            (Lines{"procedure  TFooDelegate.tableViewdidSelectRowAtIndexPath(tableView:UITableView;indexPath:NSIndexPath);",
                   "begin", "\tif Assigned(OntableViewdidSelectRowAtIndexPath) then", "\tbegin",
                   "\t\tOntableViewdidSelectRowAtIndexPath(tableView,indexPath);", "\tend;", "end;"}));
  voidMethod.OwnerName = "Other";
  // GetImple builds its lines once; changing OwnerName afterwards does not rebuild them.
  EXPECT_EQ(voidMethod.GetImple().Count(), 7);  // built once

  TOCProcedureStruct function;
  function.ParseOCCodeLine("- (NSInteger)count;");
  function.OwnerName = "P";
  // A method with a result gives a function event type with empty parentheses, and its forwarding
  // line assigns Result. AppendParamList gives nothing for a method without parameters.
  EXPECT_EQ(Appended(function, &TOCProcedureStruct::AppendDeclareEventDataType, ParsedTypeNames()), "TOncount=function():NSInteger of object;");
  EXPECT_EQ(Appended(function, &TOCProcedureStruct::AppendParamList), "");
  EXPECT_EQ(function.GetImple()[0], "function  TP.count():NSInteger;");
  EXPECT_EQ(function.GetImple()[4], "\t\tResult:=Oncount();");
}

TEST_F(MethodTest, RenamedAndVariadicMethodsInEventsAndBodies) {
  // The body implements the method the class declares, under its repaired name.
  TOCProcedureStruct keyword;
  // The event type and member use the selector "end", while the qualified body name uses the
  // repaired _end.
  keyword.ParseOCCodeLine("- (void)end;");
  keyword.OwnerName = "P";
  EXPECT_EQ(Appended(keyword, &TOCProcedureStruct::AppendDeclareEventDataType, ParsedTypeNames()), "TOnend=procedure() of object;");
  EXPECT_EQ(keyword.GetImple()[0], "procedure  TP._end();");
  EXPECT_EQ(keyword.GetImple()[4], "\t\tOnend();");

  TOCProcedureStruct variadic;
  // The {...} marker stays in the event type and body header, while the call forwards only the
  // named parameter.
  variadic.ParseOCCodeLine("- (void)say:(NSString *)format, ...;");
  variadic.OwnerName = "P";
  EXPECT_EQ(Appended(variadic, &TOCProcedureStruct::AppendDeclareEventDataType, ParsedTypeNames()), "TOnsay=procedure(format:NSString{...}) of object;");
  EXPECT_EQ(variadic.GetImple()[0], "procedure  TP.say(format:NSString{...});");
  EXPECT_EQ(variadic.GetImple()[4], "\t\tOnsay(format);");
}

TEST_F(MethodTest, VariadicOnlyOutsideBrackets) {
  // The "..." of a block parameter's own list belongs to that type.
  TOCProcedureStruct method;
  // A "..." inside the block type's own parentheses is not the method's, so Variadic stays false.
  // Parsing the same element again with a trailing ", ..." sets it.
  method.ParseOCCodeLine("- (void)each:(void (^)(int n, ...))block;");
  EXPECT_FALSE(method.Variadic);
  EXPECT_EQ(method.FirstParamName, "block");
  method.ParseOCCodeLine("- (void)each:(int)n, ...;");
  EXPECT_TRUE(method.Variadic);
  EXPECT_EQ(method.FirstParamName, "n");
}

TEST_F(MethodTest, ReparseStartsAfreshButKeepsEcho) {
  TOCProcedureStruct method;
  method.ParseOCCodeLine("- (void)a;");
  method.GenerateODCodeLines();
  // Parsing again clears the parsed fields and the earlier declaration, but the echo lines stay.
  // The output then holds both echoes before the new declaration.
  method.ParseOCCodeLine("- (void)b;");
  EXPECT_EQ(method.GenerateODCodeLines().Lines(),
            (Lines{"//- (void)a;", "//- (void)b;", "procedure b;cdecl;", ""}));
}

}  // namespace
}  // namespace korvane
