/*
 * Checks the cutting of macros that stand after a declarator: CutTrailingMacros for typed
 * declarations, enumeration values and Objective-C methods, and the line helpers that keep a
 * trailing comment apart. Cut wraps the call so each case states only the expected text.
 */
#include <gtest/gtest.h>

#include <string>

#include "lineservices/TrailingMacros.h"

namespace korvane {
namespace {

struct Case {
  std::string code;
  std::string cut;  // the code itself when nothing is cut
};

// CutTrailingMacros reports through its result whether it cut anything and writes the shortened
// code into its third argument; when it reports false the input is returned, so a case whose
// expected text equals its code also passes when nothing is cut.
std::string Cut(const std::string& ACode, Declarator AKind) {
  std::string cut;
  return CutTrailingMacros(ACode, AKind, cut) ? cut : ACode;
}

TEST(TrailingMacros, MacrosAfterATypedDeclaratorAreCut) {
  // Macros go with their parenthesized arguments, nested ones and quoted text holding ';' or '('
  // included, and several in a row go together; an initializer or function body after them stays.
  const Case cases[] = {
      {"FOUNDATION_EXPORT NSString *const Key API_AVAILABLE(ios(13.0));", "FOUNDATION_EXPORT NSString *const Key;"},
      {"extern NSString *const Key NS_SWIFT_NAME(Player.didStop);", "extern NSString *const Key;"},
      {"extern NSString *const Key NS_REFINED_FOR_SWIFT;", "extern NSString *const Key;"},
      {"extern NSString *const Key API_DEPRECATED(\"gone; use (x)\", ios(2.0, 13.0)) NS_SWIFT_UNAVAILABLE(\"\");",
       "extern NSString *const Key;"},
      {"typedef NSString *Name NS_TYPED_ENUM;", "typedef NSString *Name;"},
      {"typedef void (^Handler)(BOOL ok) NS_SWIFT_SENDABLE;", "typedef void (^Handler)(BOOL ok);"},
      {"void Stop(void) __attribute__((deprecated));", "void Stop(void);"},
      {"int Table[4] DEPRECATED_ATTRIBUTE;", "int Table[4];"},
      {"GS_EXPORT void NSLog(NSString *format, ...) NS_FORMAT_FUNCTION(1,2);",
       "GS_EXPORT void NSLog(NSString *format, ...);"},
      {"} Layout NS_SWIFT_NAME(ChannelLayout);", "} Layout;"},
      {"} NS_ENUM_AVAILABLE_IOS(7_0);", "};"},
      {"} gs_mutex_t\t__attribute__((aligned (8)));", "} gs_mutex_t;"},
      {"NSString *const Key API_AVAILABLE(ios(13.0)) = @\"k\";", "NSString *const Key = @\"k\";"},
      {"double Gain(double g) API_AVAILABLE(ios(13.0)) { return g; }", "double Gain(double g) { return g; }"},
  };
  for (const auto& c : cases) EXPECT_EQ(Cut(c.code, Declarator::Typed), c.cut) << c.code;
}

// Macros before the declarator, a macro used as the type, and an upper-case
// name stay.
TEST(TrailingMacros, MacrosBeforeTheDeclaratorAndUpperCaseNamesStay) {
  // Each of these must report false: the macro sits before the declarator, the upper-case word is
  // the declared name itself, a second plain word follows, there is no declarator, or the
  // parentheses do not balance.
  for (const std::string code : {
           "UIKIT_EXTERN API_AVAILABLE(ios(13.0)) NSString *const Key;",
           "FOUNDATION_EXPORT NS_RETURNS_RETAINED NSString *Copy(void);",
           "extern const int MAX_SIZE;",
           "extern unsigned long long MAX_SIZE;",
           "extern BOOL DEBUG_ON;",
           "static const NSInteger LIMIT_MAX = 5;",
           "typedef int MY_INT;",
           "typedef struct FOO BAR;",
           "int TWICE(int x);",
           "} FOO_MODE;",
           "extern NSString *const Key MACRO other;",
           "API_AVAILABLE(ios(13.0))",
           "",
           "extern NSString *const Key API_AVAILABLE(ios(13.0);",
       }) {
    std::string cut;
    EXPECT_FALSE(CutTrailingMacros(code, Declarator::Typed, cut)) << code << " gave " << cut;
  }
}

TEST(TrailingMacros, EnumerationValuesAndMethods) {
  // Named cases are enumeration values: the macro after the name goes even before "= 4" or with no
  // comma after it, while an upper-case value name stays.
  const Case values[] = {
      {"TKStyleLine API_AVAILABLE(ios(15.0)),", "TKStyleLine,"},
      {"TKStyleOld API_DEPRECATED(\"x\", ios(2.0, 3.0)) = 4,", "TKStyleOld = 4,"},
      {"TKStyleLast DEPRECATED_ATTRIBUTE", "TKStyleLast"},
      {"TK_STYLE_MAX = 1 << 2,", "TK_STYLE_MAX = 1 << 2,"},
      {"TK_STYLE_MIN,", "TK_STYLE_MIN,"},
  };
  for (const auto& c : values) EXPECT_EQ(Cut(c.code, Declarator::Named), c.cut) << c.code;
  // For methods only a macro after the last selector part goes; one between return type and
  // selector, or an upper-case selector part or parameter name such as URL, stays.
  const Case methods[] = {
      {"- (void)go API_DEPRECATED(\"use x: instead\", ios(2.0, 13.0));", "- (void)go;"},
      {"- (void)go:(int)a by:(int)b API_DEPRECATED_WITH_REPLACEMENT(\"go:\", ios(2.0, 13.0));",
       "- (void)go:(int)a by:(int)b;"},
      {"- (instancetype)initWithFrame:(CGRect)frame NS_DESIGNATED_INITIALIZER;", "- (instancetype)initWithFrame:(CGRect)frame;"},
      {"+ (id) NS_RETURNS_RETAINED leak: (id)anObject;", "+ (id) NS_RETURNS_RETAINED leak: (id)anObject;"},
      {"- (void)setURL:(id)u URL:(id)x;", "- (void)setURL:(id)u URL:(id)x;"},
      {"- (id) initWithURL: (NSURL*)URL;", "- (id) initWithURL: (NSURL*)URL;"},
      {"- (NSURL *)URL NS_SWIFT_NAME(url());", "- (NSURL *)URL;"},
  };
  for (const auto& c : methods) EXPECT_EQ(Cut(c.code, Declarator::Method), c.cut) << c.code;
}

TEST(TrailingMacros, LinesKeepTheirComment) {
  EXPECT_EQ(WithoutTrailingMacros("  TKA API_AVAILABLE(ios(1.0)), // FIRST ONE", Declarator::Named),
            "  TKA, // FIRST ONE");
  std::string note;
  std::string room;
  // The leading indent is dropped, the space before the comment stays in the code, and the comment
  // itself is written into note.
  EXPECT_EQ(DeclarationCodeView("  extern int Count; // COUNT NOW", note, room), "extern int Count; ");
  EXPECT_EQ(note, "// COUNT NOW");
  EXPECT_EQ(DeclarationCodeView("extern NSString *const Key NS_SWIFT_NAME(k); // k", note, room),
            "extern NSString *const Key; ");
  EXPECT_EQ(note, "// k");
}

}  // namespace
}  // namespace korvane
