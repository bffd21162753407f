/*
 * Checks how single lines of Objective-C headers are classified into TOCCodeLineBeginType kinds,
 * which words count as export macros, how a line is split into code and comment, how a block
 * comment becomes a line comment, and where a macro's outermost bracket closes.
 */
#include <gtest/gtest.h>

#include "lineservices/LineClassification.h"

namespace korvane {
namespace {

// Spelling matters exactly: "#define" must be followed by a blank to give a constant, while a tab
// gives cltNone or, with a parameter list, a function; "enum{" without the blank is cltNone; a
// macro ahead of @interface hides the class; and a parenthesis left open makes the line a
// function. Brackets inside a trailing comment are not read, so "int count; // (a)" stays cltNone.
TEST(LineClassification, KindOfEachLine) {
  struct Case {
    std::string line;
    TOCCodeLineBeginType kind;
  };
  const Case cases[] = {
      {"", cltSpace},
      {" \t ", cltSpace},
      {"// text", cltNote},
      {"  /**/", cltNote},
      {"/* text */", cltNote},
      {"/*", cltNoteBegin},
      {"/**", cltNoteBegin},
      // A C++ linkage guard declares nothing.
      {"extern \"C\" {", cltNoUse},
      {"  extern \"C\"  // linkage", cltNoUse},
      {"#import <UIKit/UIKit.h>", cltImport},
      {"#include <stdio.h>", cltNoUse},
      {"#if", cltNoUse},
      {"#endif", cltNoUse},
      {"#pragma mark - Views", cltNoUse},
      {"@optional", cltNoUse},
      {"@required", cltNoUse},
      {"SWIFT_CLASS(\"Foo\")", cltNoUse},
      {"SWIFT_PROTOCOL(\"Foo\")", cltNoUse},
      {"NS_CLASS_AVAILABLE_IOS(8_0)", cltNoUse},
      {"NS_AVAILABLE_IOS(8_0)", cltNoUse},
      {"NS_CLASS_AVAILABLE(10_9, 8_0)", cltNoUse},
      {"AS_EXTERN void Foo(void);", cltNoUse},
      {"#define X 1", cltDefine},
      {"#define\tX 1", cltNone},
      {"#define\tX(a) a", cltAnsiCProcedureBegin},
      {"typedef NS_ENUM(NSInteger, Mode) {", cltEnumBegin},
      {"typedef enum {", cltEnumBegin},
      {"typedef NS_OPTIONS(NSUInteger, Mode) {", cltEnumBegin},
      {"typedef struct Pt Pt;", cltStructBegin},
      {"typedef NSInteger Level;", cltTypedefBegin},
      {"enum {", cltEnumBegin},
      {"enum{", cltNone},
      {"struct Pt {", cltStructBegin},
      {"const int k = 1;", cltConst},
      {"extern NSString *const Key;", cltConst},
      {"FOUNDATION_EXPORT NSString * const Key;", cltConst},
      {"UIKIT_EXTERN NSString *const Key;", cltConst},
      {"@interface View : NSObject API_AVAILABLE(ios(10.0))", cltClassBegin},
      {"API_AVAILABLE(ios(10.0)) @interface View : NSObject", cltNone},
      {"API_AVAILABLE(ios(10.0) @interface View : NSObject", cltAnsiCProcedureBegin},
      // Macros alone on a line, above a declaration, declare nothing.
      {"NS_SWIFT_NAME(Player.stop)", cltNoUse},
      {"API_AVAILABLE(macos(10.15), ios(13.0)) API_UNAVAILABLE(watchos)", cltNoUse},
      {"NS_HEADER_AUDIT_BEGIN(nullability, sendability)", cltNoUse},
      {"__attribute__((unused)) // kept", cltNoUse},
      // So is one macro call ended by ";" (with more words before it, as in
      // "FOUNDATION_EXPORT BOOL F(int x);", it is a function).
      {"DEFINE_BLOCK_TYPE(GSCompletionBlock1, void, NSDocument*, BOOL, NSError*);", cltNoUse},
      {"NS_SWIFT_NAME(Player.stop) ; // kept", cltNoUse},
      {"NS_SWIFT_NAME(stop) void Stop(void);", cltAnsiCProcedureBegin},
      {"NS_SWIFT_NAME(stop", cltAnsiCProcedureBegin},
      {"GSWait()", cltAnsiCProcedureBegin},
      {"@class A, B;", cltClassPreDeclare},
      {"@protocol P;", cltProtocolBegin},
      {"@protocol P <NSObject>", cltProtocolBegin},
      {"- (void)stop API_AVAILABLE(ios(10.0));", cltProcedure},
      {"+ (instancetype)shared;", cltProcedure},
      {"@property (nonatomic) BOOL on;", cltProperty},
      {"@end", cltEnd},
      {"  @end", cltEnd},
      {"void Reset(void); // see (a)", cltAnsiCProcedureBegin},
      {"int count; // (a)", cltNone},
      {" * text", cltNone},
      {"NS_ASSUME_NONNULL_BEGIN", cltNone},
      {"// \xE4\xB8\xAD\xE6\x96\x87", cltNote},
  };
  for (const auto& c : cases) EXPECT_EQ(CheckOCCodeLineBeginType(c.line), c.kind) << c.line;
}

// A typedef whose next word is one of these macros opens an enumeration even when it ends in ";"
// rather than "{", and a blank before the macro's bracket is allowed.
TEST(LineClassification, EnumerationMacrosOpenAnEnumeration) {
  struct Case {
    std::string line;
    TOCCodeLineBeginType kind;
  };
  const Case cases[] = {
      {"typedef CF_ENUM(int32_t, CFFoo) {", cltEnumBegin},
      {"typedef CF_OPTIONS(CFOptionFlags, CFFoo) {", cltEnumBegin},
      {"typedef NS_CLOSED_ENUM(NSInteger, Side) {", cltEnumBegin},
      {"typedef NS_ERROR_ENUM(FooErrorDomain, FooError) {", cltEnumBegin},
      {"typedef NS_TYPED_ENUM (NSInteger, Kind) {", cltEnumBegin},
      {"typedef NS_OPTIONS(NSUInteger, Mode);", cltEnumBegin},
      // A trailing macro marks a typedef, and a longer word is another macro.
      {"typedef NSString *FooKey NS_TYPED_ENUM;", cltTypedefBegin},
      {"typedef NS_OPTIONS_WORD Mode;", cltTypedefBegin},
      {"typedefNS_OPTIONS(NSUInteger, Mode) {", cltTypedefBegin},
  };
  for (const auto& c : cases) EXPECT_EQ(CheckOCCodeLineBeginType(c.line), c.kind) << c.line;
}

// Without const, a variable counts as a constant only after extern or a known export macro, and
// only with a type, a name and a closing ";"; an array, a missing semicolon or an unknown macro
// such as GS_GEOM_SCOPE leaves cltNone.
TEST(LineClassification, ConstantsExportedVariablesAndFunctions) {
  struct Case {
    std::string line;
    TOCCodeLineBeginType kind;
  };
  const Case cases[] = {
      // Variables exported through a macro, written without "extern".
      {"APPKIT_EXPORT NSString *NSFooNotice;", cltConst},
      {"FOUNDATION_EXPORT\tNSString\t*Notice; // posted", cltConst},
      {"GS_EXPORT unsigned int Count ;", cltConst},
      {"CG_EXTERN const CGFloat Gap;", cltConst},
      {"UIKIT_EXTERN", cltNone},
      {"GS_EXPORT void", cltNone},
      {"APPKIT_EXPORT NSString;", cltNone},
      {"APPKIT_EXPORT NSString *Names[];", cltNone},
      {"APPKIT_EXPORT NSString *Notice", cltNone},
      {"GS_GEOM_SCOPE NSRect Zero;", cltNone},
      {"BOOL volatile ready;", cltNone},
      {"FOUNDATION_EXPORT BOOL F(int x);", cltAnsiCProcedureBegin},
      // "*const" reads as " * const ".
      {"extern NSString *const K;", cltConst},
      {"NSString *const Key;", cltConst},
      {"UIKIT_EXTERN NSString *const Key NS_AVAILABLE_IOS(8_0);", cltConst},
      // A "const" in a parameter list, or a function prototype, is no constant.
      {"void F(int a, const int b);", cltAnsiCProcedureBegin},
      {"CG_EXTERN void CGContextSetLineDash(CGContextRef c, CGFloat phase, const CGFloat *lengths, size_t count);",
       cltAnsiCProcedureBegin},
      {"const char *Name(void);", cltAnsiCProcedureBegin},
      {"extern void Reset(void);", cltAnsiCProcedureBegin},
      {"NSMapGet(NSMapTable *table, const void *key);", cltAnsiCProcedureBegin},
      {"  void (*retain)(NSMapTable *, const void *);", cltAnsiCProcedureBegin},
      {"- (void)take:(NSString * const)s;", cltProcedure},
      {"- (BOOL (*)(const void *a, const void *b,", cltProcedure},
      // Block and function pointer variables, trailing macros and initialisers.
      {"extern void (^Handler)(const char *s);", cltConst},
      {"extern int (*Hook)(int);", cltConst},
      {"static const NSSize Zero __attribute__((unused)) = {0.0,0.0};", cltConst},
      {"static const int Limit = sizeof(int);", cltConst},
  };
  for (const auto& c : cases) EXPECT_EQ(CheckOCCodeLineBeginType(c.line), c.kind) << c.line;
}

// Membership is exact and case-sensitive for the seven words: longer or shorter forms, other
// casing and extern itself are rejected.
TEST(LineClassification, ExportMacroWords) {
  for (const char* word : {"FOUNDATION_EXPORT", "APPKIT_EXPORT", "UIKIT_EXTERN", "GS_EXPORT", "CG_EXTERN",
                           "FOUNDATION_EXTERN", "OBJC_EXPORT"}) {
    EXPECT_TRUE(IsExportMacroWord(word)) << word;
  }
  for (const char* word : {"", "BOOL", "GS_EXPORT_CLASS", "GS_GEOM_SCOPE", "Foundation_EXPORT", "_EXPORT",
                           "EXPORTS", "extern"}) {
    EXPECT_FALSE(IsExportMacroWord(word)) << word;
  }
}

TEST(LineClassification, RemoveNoteSplitsCodeAndComment) {
  struct Case {
    std::string line, code, note;
  };
  const Case cases[] = {
      {"int x; // count", "int x; ", "// count"},
      {"a /* b */ // c", "a /* b */ ", "// c"},
      {"a /* b */", "a ", "/* b */"},
      {" */", "", " */"},
      {"end */ code", "", "end */ code"},
      {" * text", "", " * text"},
      {"int x;", "int x;", ""},
      {"", "", ""},
      {"url = @\"http://x\";", "url = @\"http:", "//x\";"},
      {"\xE4\xB8\xAD; // \xE6\x96\x87", "\xE4\xB8\xAD; ", "// \xE6\x96\x87"},
  };
  for (const auto& c : cases) {
    // Set beforehand so each call must overwrite it, with an empty text when there is no note.
    std::string note = "stale";
    EXPECT_EQ(RemoveNote(c.line, note), c.code) << c.line;
    EXPECT_EQ(note, c.note) << c.line;
    EXPECT_EQ(RemoveNoteOnly(c.line), c.code) << c.line;
    std::string viewNote = "stale";
    EXPECT_EQ(RemoveNoteView(c.line, viewNote), c.code) << c.line;
    EXPECT_EQ(viewNote, c.note) << c.line;
    EXPECT_EQ(RemoveNoteOnlyView(c.line), c.code) << c.line;
  }
}

TEST(LineClassification, FixNoteTurnsABlockCommentIntoALineComment) {
  EXPECT_EQ(FixNote("A = 1, /* first */"), "A = 1, // /* first */");
  EXPECT_EQ(FixNote("/* a */ /* b */"), "// /* a */ /* b */");
  EXPECT_EQ(FixNote("A = 1, // first"), "A = 1, // first");
  EXPECT_EQ(FixNote(""), "");
}

// Positions are 1-based and the depth may drop below zero; a position is returned only at a ")"
// that brings the depth back to zero. In "API_AVAILABLE(ios(8.0)) foo" the brackets open at 14 and
// 18 and close at 22 and 23, so the result is 23.
TEST(LineClassification, GetOuterestEndSignFindsTheClosingBracketOfAMacro) {
  struct Case {
    std::string line;
    int start;
    int end;
  };
  const Case cases[] = {
      {"API_AVAILABLE(ios(8.0)) foo", 1, 23},
      {"- (void)stop API_AVAILABLE(ios(10.0));", 14, 37},
      {"no bracket", 1, -1},
      {"f(a", 1, -1},
      {"(a) b)", 4, -1},       // a ")" at depth 0 goes below zero
      {"(a) b) (c))", 4, -1},  // and only further "(" bring it back
      {"x) (y)", 1, -1},
      {"x) ((y) z)", 1, 7},  // back to zero at the first ")" after two "("
  };
  for (const auto& c : cases) EXPECT_EQ(GetOuterestEndSign(c.line, c.start), c.end) << c.line;
}

}  // namespace
}  // namespace korvane
