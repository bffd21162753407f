/*
 * Tests for TCProcedureStruct, which reads a C function declaration from header text and turns it
 * into a Pascal declaration. ParseOCCodeLine reads one line and fills the result kind, name,
 * parameter lists and AnsiCProcedureHasEnd. When that flag is false, the header walk gathers the
 * following lines and passes the block to ParseObjectiveCCodeLines. GenerateODCodeLines echoes the
 * source lines as "//" comments and then appends the text of GetODCodeLine. GetImple adds the
 * external binding, and it reads the library name from the shared ConversionState.
 */
#include <gtest/gtest.h>

#include "elements/TCProcedureStruct.h"
#include "lineservices/ConversionState.h"
#include "lineservices/TextPrimitives.h"

namespace korvane {
namespace {

using Lines = std::vector<std::string>;

class CFunctionTest : public ::testing::Test {
 protected:
  void SetUp() override { ConversionState().Reset(); }
};

// Each row pins what one line parses into. For example, "int Sum(int a, int b);" has no leading
// macro, so its type is "" and prints as "{}". Its non-void result makes it a function, int
// becomes Integer, and the parameters are joined with ";".
TEST_F(CFunctionTest, ReadsOneLineDeclarations) {
  struct Case {
    std::string line;
    std::string type, dataType, name;
    Lines paramNames, paramTypes;
    bool hasEnd;
    std::string declaration;
  };
  // Parameter names that are Pascal words (object, type, to, file) get a leading "_" only in the
  // declaration, not in ParamNames. Pointer stars fall away in Pascal, "_Nullable" is dropped, and
  // a line cut off inside its parameter list has no parameters yet and no end.
  const Case cases[] = {
      {"DEMO_EXPORT void SetLevel(int level, BOOL flag);", "DEMO_EXPORT", "void", "SetLevel",
       {"level", "flag"}, {"int", "BOOL"}, true,
       "{DEMO_EXPORT} procedure SetLevel(level:Integer;flag:Boolean);cdecl;"},
      {"DEMO_EXPORT int LevelCount(void);", "DEMO_EXPORT", "int", "LevelCount", {}, {}, true,
       "{DEMO_EXPORT} function LevelCount():Integer;cdecl;"},
      {"void Reset(void);", "", "void", "Reset", {}, {}, true, "{} procedure Reset();cdecl;"},
      {"float Half(float v);", "", "float", "Half", {"v"}, {"float"}, true,
       "{} function Half(v:single):single;cdecl;"},
      {"int Sum(int a, int b);", "", "int", "Sum", {"a", "b"}, {"int", "int"}, true,
       "{} function Sum(a:Integer;b:Integer):Integer;cdecl;"},
      {"DEMO_EXPORT NSString *NameOf(id object);", "DEMO_EXPORT", "NSString*", "NameOf", {"object"},
       {"id"}, true, "{DEMO_EXPORT} function NameOf(_object:id):NSString;cdecl;"},
      {"DEMO_EXPORT NSString * _Nullable NameOf(void);", "DEMO_EXPORT", "NSString*", "NameOf", {}, {},
       true, "{DEMO_EXPORT} function NameOf():NSString;cdecl;"},
      {"void SetType(int type);", "", "void", "SetType", {"type"}, {"int"}, true,
       "{} procedure SetType(_type:Integer);cdecl;"},
      {"void Fill(NSError **error, char *name);", "", "void", "Fill", {"error", "name"},
       {"NSError**", "char*"}, true, "{} procedure Fill(error:PNSError;name:char);cdecl;"},
      // A type of several words is read whole, also as the return type.
      {"GS_EXPORT unsigned int FooHash(Foo *f);", "GS_EXPORT", "unsigned int", "FooHash", {"f"}, {"Foo*"}, true,
       "{GS_EXPORT} function FooHash(f:Foo):Cardinal;cdecl;"},
      {"unsigned long long Mix(unsigned short a, struct Pair *p, void *ctx);", "", "unsigned long long", "Mix",
       {"a", "p", "ctx"}, {"unsigned short", "struct Pair*", "void*"}, true,
       "{} function Mix(a:Word;p:Pointer;ctx:Pointer):UInt64;cdecl;"},
      {"GS_EXPORT unsigned Count(void);", "GS_EXPORT", "unsigned", "Count", {}, {}, true,
       "{GS_EXPORT} function Count():Cardinal;cdecl;"},
      {"void Copy(void *to, const void *from);", "", "void", "Copy", {"to", "from"}, {"void*", "void*"}, true,
       "{} procedure Copy(_to:Pointer;from:Pointer);cdecl;"},
      {"struct Pair MakePair(long a);", "", "struct Pair", "MakePair", {"a"}, {"long"}, true,
       "{} function MakePair(a:NativeInt):Pair;cdecl;"},
      {"int Count;", "", "int", "Count", {}, {}, true, "{} function Count():Integer;cdecl;"},
      // A qualifier before a parameter's type is no part of the type.
      {"void Log(int level, const int flags, volatile int v);", "", "void", "Log", {"level", "flags", "v"},
       {"int", "int", "int"}, true, "{} procedure Log(level:Integer;flags:Integer;v:Integer);cdecl;"},
      {"  DEMO_EXPORT void Stop(void); // stops", "DEMO_EXPORT", "void", "Stop", {}, {}, true,
       "{DEMO_EXPORT} procedure Stop();cdecl;"},
      // A body closed on the line ends the declaration.
      {"DEMO_EXPORT int Twice(int x) { return x * 2; }", "DEMO_EXPORT", "int", "Twice", {"x"}, {"int"},
       true, "{DEMO_EXPORT} function Twice(x:Integer):Integer;cdecl;"},
      {"DEMO_EXPORT void Move(int x,", "DEMO_EXPORT", "void", "Move", {}, {}, false,
       "{DEMO_EXPORT} procedure Move();cdecl;"},
      {"void Tag(int a b);", "", "void", "Tag", {"a b", "b"}, {"int", "a"}, true,
       "{} procedure Tag(a b:Integer;b:a);cdecl;"},
      // The arguments after ", ..." have no Pascal parameter: "{...}" and "varargs" stand for them.
      {"void FooLog(NSString *fmt, ...);", "", "void", "FooLog", {"fmt"}, {"NSString*"}, true,
       "{} procedure FooLog(fmt:NSString{...});cdecl;varargs;"},
      {"GS_EXPORT int Say(int level,...) NS_FORMAT_FUNCTION(2,3);", "GS_EXPORT", "int", "Say", {"level"}, {"int"},
       true, "{GS_EXPORT} function Say(level:Integer{...}):Integer;cdecl;varargs;"},
      // Macro calls before the result type are read past.
      {"NS_SWIFT_NAME(stop) API_AVAILABLE(ios(13.0)) void Stop(NSString *file);", "", "void", "Stop", {"file"},
       {"NSString*"}, true, "{} procedure Stop(_file:NSString);cdecl;"},
      {"void \xE8\xAE\xBE(int \xE5\x80\xBC);", "", "void", "\xE8\xAE\xBE", {"\xE5\x80\xBC"}, {"int"}, true,
       "{} procedure \xE8\xAE\xBE(\xE5\x80\xBC:Integer);cdecl;"},
  };
  // Each row gets a fresh struct, and the source line is streamed with every failure so the
  // failing row can be told apart.
  for (const auto& c : cases) {
    TCProcedureStruct f;
    f.ParseOCCodeLine(c.line);
    EXPECT_EQ(f.ProcedureType, c.type) << c.line;
    EXPECT_EQ(f.ProcedureDataType, c.dataType) << c.line;
    EXPECT_EQ(f.ProcedureName, c.name) << c.line;
    EXPECT_EQ(f.ParamNames.Lines(), c.paramNames) << c.line;
    EXPECT_EQ(f.ParamDataTypes.Lines(), c.paramTypes) << c.line;
    EXPECT_EQ(f.AnsiCProcedureHasEnd, c.hasEnd) << c.line;
    EXPECT_EQ(f.GetODCodeLine(ParsedTypeNames()), c.declaration) << c.line;
  }
}

// A function defined in the header has no symbol in the library: it is
// echoed, neither declared nor bound. Its block ends where its body closes.
TEST_F(CFunctionTest, FunctionsWithABodyAreOnlyEchoed) {
  struct Case {
    std::string line;
    bool hasEnd;
  };
  // hasEnd is true only when every brace opened on the line is closed there. The third row opens
  // two braces and closes one, so its block goes on past the line.
  const Case cases[] = {
      {"static inline double Gain(double d) {", false},
      {"NS_INLINE CGFloat Half(CGFloat v) { return v / 2; }", true},
      {"static __inline__ int Three(void) { if (x) { return 3; }", false},
      {"CG_INLINE BOOL Yes(void) { return YES; } // yes", true},
  };
  // A function with a body yields exactly one output line, its source behind "//", and has no
  // binding.
  for (const auto& c : cases) {
    TCProcedureStruct f;
    f.ParseOCCodeLine(c.line);
    EXPECT_EQ(f.AnsiCProcedureHasEnd, c.hasEnd) << c.line;
    EXPECT_FALSE(f.HasBinding()) << c.line;
    EXPECT_EQ(f.GenerateODCodeLines().Lines(), Lines{"//" + c.line}) << c.line;
  }
  // A plain declaration, by contrast, is bound to the library.
  TCProcedureStruct declared;
  declared.ParseOCCodeLine("void Reset(void);");
  EXPECT_TRUE(declared.HasBinding());
}

// A function has a result type and a name before its "(": a macro call, or a
// name whose result type stands on the line above, is only echoed.
TEST_F(CFunctionTest, MacroCallsAreOnlyEchoed) {
  struct Case {
    std::string line;
    bool hasEnd;
  };
  // None of these has both a result type and a name before "(": a macro call, a bare name, and an
  // attribute alone. The second row ends in a comma rather than ";", so it does not end its block.
  const Case cases[] = {
      {"DEFINE_BLOCK_TYPE(GSCompletionBlock1, void, NSDocument*, BOOL, NSError*);", true},
      {"DEFINE_BLOCK_TYPE(GSRegexBlock, void, NSTextCheckingResult*,", false},
      {"NSInterfaceStyleForKey(NSString *key, NSResponder *responder);", true},
      {"__attribute__((deprecated)) ;", true},
  };
  for (const auto& c : cases) {
    TCProcedureStruct f;
    f.ParseOCCodeLine(c.line);
    EXPECT_EQ(f.ProcedureName, "") << c.line;
    EXPECT_EQ(f.AnsiCProcedureHasEnd, c.hasEnd) << c.line;
    EXPECT_FALSE(f.HasBinding()) << c.line;
    EXPECT_EQ(f.GenerateODCodeLines().Lines(), Lines{"//" + c.line}) << c.line;
  }
}

// The text after the closing ")", here an inline body and a trailing comment, is kept verbatim in
// Note.
TEST_F(CFunctionTest, InlineBodyAndCommentGoToTheNote) {
  TCProcedureStruct f;
  f.ParseOCCodeLine("DEMO_EXPORT int Twice(int x) { return x; } // doubles");
  EXPECT_EQ(f.Note, "{ return x; } // doubles");
}

// Without a name nothing is declared, but the header lines are still echoed
// so that none of the header's text is lost.
TEST_F(CFunctionTest, DeclarationsWithoutANameOnlyEchoTheirLines) {
  // None of these ends a declaration or yields a name. Blank lines are echoed unchanged, and any
  // other line is echoed behind "//".
  for (const std::string line : {"", "   ", "Reset", "DEMO_EXPORT int", "DEMO_EXPORT void Reset", "x y z"}) {
    TCProcedureStruct f;
    f.ParseOCCodeLine(line);
    EXPECT_EQ(f.ProcedureName, "") << line;
    EXPECT_FALSE(f.AnsiCProcedureHasEnd) << line;
    const std::string echo = Trim(line).empty() ? line : "//" + line;
    EXPECT_EQ(f.GenerateODCodeLines().Lines(), Lines{echo}) << line;
  }
  // An inline function's body, as gathered by the header walk.
  TCProcedureStruct f;
  // "PSWait()" has no result type, so it yields no name. Its block is still taken whole by
  // ParseObjectiveCCodeLines.
  f.ParseOCCodeLine("PSWait()");
  LineList block = LineList::InputLines({"PSWait()", "{", "  // do nothing.", "}"});
  f.ParseObjectiveCCodeLines(block);
  const LineList& lines = f.GenerateODCodeLines();
  ASSERT_EQ(lines.Count(), 5);  // the four lines, then the joined text
  // The "//" echo goes after the leading spaces, so an existing comment line ends up with four
  // slashes.
  EXPECT_EQ(lines[2], "  //// do nothing.");
}

// A block parameter gets the type name "T" + its name + "Event". That type is declared ahead as a
// procedure "of object", with the block's own parameters translated the same way as a function's.
TEST_F(CFunctionTest, BlockParameterBecomesANamedTypeDeclaredAhead) {
  TCProcedureStruct f;
  f.ParseOCCodeLine("DEMO_EXPORT void Run(void (^handler)(BOOL finished));");
  EXPECT_EQ(f.ParamNames.Lines(), Lines{"handler"});
  EXPECT_EQ(f.ParamDataTypes.Lines(), Lines{"ThandlerEvent"});
  EXPECT_EQ(f.PreDatatypeDeclareStringList.Lines(),
            Lines{"ThandlerEvent=procedure (finished:Boolean) of object;"});
  EXPECT_EQ(f.GetODCodeLine(ParsedTypeNames()), "{DEMO_EXPORT} procedure Run(handler:ThandlerEvent);cdecl;");
}

// A block parameter keeps the name written in its declarator, wherever it
// stands in the list; a nameless one has no name to keep.
TEST_F(CFunctionTest, BlockParametersKeepTheirNames) {
  struct Case {
    std::string line;
    std::string declaration;
  };
  // "_Nullable" inside the declarator is skipped. A Pascal-word name gets "_" as a parameter but
  // keeps its raw spelling in the type name. A nameless block's type name is built from its
  // parameter's Pascal type.
  const Case cases[] = {
      {"void Log(int level, void (^ _Nullable sink)(NSString *text), BOOL now);",
       "{} procedure Log(level:Integer;sink:TsinkEvent;now:Boolean);cdecl;"},
      {"void Each(void (^type)(int i));", "{} procedure Each(_type:TtypeEvent);cdecl;"},
      {"void Nameless(void (^)(int i));", "{} procedure Nameless(:TInteger_Event);cdecl;"},
  };
  for (const auto& c : cases) {
    TCProcedureStruct f;
    f.ParseOCCodeLine(c.line);
    EXPECT_EQ(f.GetODCodeLine(ParsedTypeNames()), c.declaration) << c.line;
  }
}

// GenerateODCodeLines fills the member ODCodeLines and returns a reference to it. ODCodeLine holds
// the same lines, each quoted and joined by ",".
TEST_F(CFunctionTest, GeneratesEchoAndDeclarationOnce) {
  TCProcedureStruct f;
  f.ParseOCCodeLine("  float Half(float v);");
  const Lines expected{"  //float Half(float v);", "{} function Half(v:single):single;cdecl;"};
  EXPECT_EQ(f.GenerateODCodeLines().Lines(), expected);
  EXPECT_EQ(f.ODCodeLine, "\"  //float Half(float v);\",\"{} function Half(v:single):single;cdecl;\"");
  EXPECT_EQ(&f.GenerateODCodeLines(), &f.ODCodeLines);
  EXPECT_EQ(f.GenerateODCodeLines().Lines(), expected);

  // A new parse generates again, with both lines in the echo.
  f.ParseOCCodeLine("int Sum(int a, int b);");
  // The second parse does not clear the earlier echo: the first line is still there ahead of the
  // new echo.
  EXPECT_EQ(f.GenerateODCodeLines().Lines(),
            (Lines{"  //float Half(float v);", "//int Sum(int a, int b);",
                   "{} function Sum(a:Integer;b:Integer):Integer;cdecl;"}));
}

TEST_F(CFunctionTest, GetImpleBindsTheFunctionToTheLibrary) {
  TCProcedureStruct f;
  f.ParseOCCodeLine("DEMO_EXPORT void SetLevel(int level, BOOL flag);");
  // Without a static library name, the binding names an include file. The symbol is "_PU" joined
  // to the C name.
  EXPECT_EQ(f.GetImple(ParsedTypeNames()),
            "{DEMO_EXPORT} procedure SetLevel(level:Integer;flag:Boolean);cdecl;"
            "external {$I OrvikMapDylibName.inc} name _PU + 'SetLevel';");
  // The library name is pasted verbatim, so it must already be a quoted Pascal string.
  ConversionState().StaticLibraryName = "'libOrvik.a'";
  EXPECT_EQ(f.GetImple(ParsedTypeNames()),
            "{DEMO_EXPORT} procedure SetLevel(level:Integer;flag:Boolean);cdecl;"
            "external 'libOrvik.a' name _PU + 'SetLevel';");

  TCProcedureStruct variadic;
  variadic.ParseOCCodeLine("void FooLog(NSString *fmt, ...);");
  // "varargs;" stays between the calling convention and "external".
  EXPECT_EQ(variadic.GetImple(ParsedTypeNames()),
            "{} procedure FooLog(fmt:NSString{...});cdecl;varargs;external 'libOrvik.a' name _PU + 'FooLog';");
}

TEST_F(CFunctionTest, DeclarationOverSeveralLinesEchoesTheLinesAndTheJoinedText) {
  TCProcedureStruct f;
  // The trailing comma leaves the declaration open, as the header walk would find it.
  f.ParseOCCodeLine("DEMO_EXPORT void Move(int x, // across");
  ASSERT_FALSE(f.AnsiCProcedureHasEnd);
  LineList block{"DEMO_EXPORT void Move(int x, // across", "    int y,", "    int z) API_AVAILABLE(ios(9.0));"};
  f.ParseObjectiveCCodeLines(block);
  EXPECT_TRUE(f.AnsiCProcedureHasEnd);
  // ParseObjectiveCCodeLines edits the block in place: the macro call after ")" is cut from the
  // last line.
  EXPECT_EQ(block[2], "    int z) ;");
  // The output is each source line echoed, then the joined text with its "//" comment removed,
  // behind " //", then the declaration. The joined text keeps each line's indentation.
  EXPECT_EQ(f.GenerateODCodeLines().Lines(),
            (Lines{"//DEMO_EXPORT void Move(int x, // across", "    //int y,",
                   "    //int z) API_AVAILABLE(ios(9.0));",
                   " //DEMO_EXPORT void Move(int x,      int y,     int z) ;",
                   "{DEMO_EXPORT} procedure Move(x:Integer;y:Integer;z:Integer);cdecl;"}));
}

// The block type is recorded once by ParseOCCodeLine and again by ParseObjectiveCCodeLines, which
// does not clear the list. A "(void)" parameter list gives "procedure ()".
TEST_F(CFunctionTest, ParsedTwiceDeclaresItsBlockTypesTwice) {
  TCProcedureStruct f;
  f.ParseOCCodeLine("DEMO_EXPORT void Run(void (^done)(void))");
  ASSERT_FALSE(f.AnsiCProcedureHasEnd);
  LineList block{"DEMO_EXPORT void Run(void (^done)(void))", ";"};
  f.ParseObjectiveCCodeLines(block);
  EXPECT_EQ(f.PreDatatypeDeclareStringList.Lines(),
            (Lines{"TdoneEvent=procedure () of object;", "TdoneEvent=procedure () of object;"}));
}

// Absurd inputs stay linear: a long comma-less tail is read for a bounded
// number of words, and block types nested past any real depth stay text.
TEST_F(CFunctionTest, DegenerateParameterListsStayBounded) {
  std::string words;
  // This builds 40 words, each preceded by a space, after "a" with no comma between them.
  for (int i = 0; i < 40; ++i) words += " w";
  LineList names;
  LineList types;
  // The last argument is nullptr, and the call returns 17 names for this input. The second name
  // holds "a" and the whole comma-less tail.
  ExtractCProcedurePararmList("(int x, int a" + words + ")", names, types, nullptr);
  ASSERT_EQ(names.Count(), 17);
  EXPECT_EQ(names[0], "x");
  EXPECT_EQ(names[1], "a" + words);

  std::string nested = "void f(";
  // Together with the closing parentheses added next, this nests 200 block declarators one inside
  // the next. The function name is still read, and fewer than 200 block types but at least one are
  // declared.
  for (int i = 0; i < 200; ++i) nested += "void (^b)(";
  nested += std::string(200, ')') + ");";
  TCProcedureStruct f;
  f.ParseOCCodeLine(nested);
  EXPECT_EQ(f.ProcedureName, "f");
  EXPECT_GT(f.PreDatatypeDeclareStringList.Count(), 0);
  EXPECT_LT(f.PreDatatypeDeclareStringList.Count(), 200);
}

}  // namespace
}  // namespace korvane
