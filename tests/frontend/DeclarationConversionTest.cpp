/*
 * Checks that ConvertWholeInput, given a kept LineList, and ConvertWholeInputTaken, given the
 * TextLines by value, produce the same text for every element kind and every input. The inputs mix
 * availability macros, comments and declarations spread over several lines, an unclosed interface,
 * and text that is only blanks. When a conversion throws EListError, its message is compared in
 * place of output, so failures must match too. GUID literals are masked before the comparison.
 */
#include <gtest/gtest.h>

#include <string>

#include "elements/TCProcedureStruct.h"
#include "elements/TOCClassStruct.h"
#include "elements/TOCEnumStruct.h"
#include "elements/TOCProtocolStruct.h"
#include "elements/TOCStructStruct.h"
#include "frontend/DeclarationConversion.h"
#include "lineservices/ConversionState.h"
#include "lineservices/TextLines.h"

namespace korvane {
namespace {

// Replaces each ['{...}'] span with ['{GUID}']. Searching again from at + 1 skips the replacement
// just made, and an opening with no closing is left alone.
std::string WithoutGuids(std::string AText) {
  for (std::size_t at = AText.find("['{"); at != std::string::npos; at = AText.find("['{", at + 1)) {
    const std::size_t end = AText.find("}']", at);
    if (end != std::string::npos) AText.replace(at, end + 3 - at, "['{GUID}']");
  }
  return AText;
}

// The command line hands the whole input over to the element; the window
// keeps it to show the lines the parse changed. Both give the same output.
TEST(DeclarationConversion, AGivenInputConvertsAsAKeptOne) {
  const NewElementFunction kinds[] = {NewElement<TOCClassStruct>, NewElement<TOCProtocolStruct>,
                                      NewElement<TOCStructStruct>, NewElement<TOCEnumStruct>,
                                      NewElement<TCProcedureStruct>};
  const std::string inputs[] = {
      "@interface Foo : NSObject <Bar>\n"
      "- (void)start API_AVAILABLE(ios(13.0));\n"
      "/* a\n   comment */\n"
      "@property (nonatomic) int count NS_SWIFT_NAME(total);\n"
      "+ (instancetype)shared;\n- (void)go:(int)a\n    with:(int)b;\n@end\n",
      "@protocol P <NSObject>\n- (void)a:(void (^)(int x))done;\n@optional\n- (int)b NS_UNAVAILABLE;\n@end\n",
      "typedef struct {\n  int a API_AVAILABLE(ios(10.0));\n\n  // note\n  void (^cb)(int);\n} S;\n",
      "typedef NS_ENUM(NSInteger, E) {\n  E1 = 1 << 2, // one\n  E2 API_AVAILABLE(ios(9.0)),\n};\n",
      "extern void F(int a,\n  double b) API_AVAILABLE(ios(11.0));\n",
      "@interface Open : NSObject\n- (void)neverClosed:(int)a\n",
      "\n\n  \n",
  };
  for (const NewElementFunction kind : kinds) {
    for (const std::string& input : inputs) {
      // State is reset before each of the two conversions so both start alike.
      ConversionState().Reset();
      LineList kept = TextLines(input).ToLineList();
      std::string byKept;
      std::string byGiven;
      try {
        byKept = ConvertWholeInput(kind, kept).Text();
      } catch (const EListError& error) {
        byKept = error.what();
      }
      ConversionState().Reset();
      try {
        byGiven = ConvertWholeInputTaken(kind, TextLines(input)).Text();
      } catch (const EListError& error) {
        byGiven = error.what();
      }
      EXPECT_EQ(WithoutGuids(byGiven), WithoutGuids(byKept)) << input;
    }
  }
}

}  // namespace
}  // namespace korvane
