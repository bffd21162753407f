// Elements write their lines without changing themselves, so a holder may
// write an element, generate it, and write it again in any order.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GuidMask.h"
#include "elements/TCProcedureStruct.h"
#include "elements/TOCClassStruct.h"
#include "elements/TOCEnumStruct.h"
#include "elements/TOCProcedureStruct.h"
#include "elements/TOCPropertyStruct.h"
#include "elements/TOCProtocolStruct.h"
#include "elements/TOCStructStruct.h"
#include "elements/TOCTypedefStruct.h"
#include "lineservices/ConversionState.h"

namespace korvane {
namespace {

using testing::MaskGuids;

// A case names the element kind for failure messages, builds a fresh element, and holds its input
// lines.
struct Case {
  const char* kind;
  std::function<std::unique_ptr<TOCElementStruct>()> make;
  std::vector<std::string> lines;  // one line: parsed as a line, else as a block
};

// A single line goes through ParseOCCodeLine. More lines are wrapped as input lines and go through
// ParseObjectiveCCodeLines.
std::unique_ptr<TOCElementStruct> Parsed(const Case& ACase) {
  auto element = ACase.make();
  if (ACase.lines.size() == 1) {
    element->ParseOCCodeLine(ACase.lines.front());
  } else {
    LineList block = LineList::InputLines(ACase.lines);
    element->ParseObjectiveCCodeLines(block);
  }
  return element;
}

// Collects what WriteODCodeLines sends to a sink. The element is taken by const reference, so
// writing it goes through const methods only.
LineList Written(const TOCElementStruct& AElement) {
  LineList lines;
  LineListSink sink(lines);
  AElement.WriteODCodeLines(sink);
  return lines;
}

// Returns a factory that makes a default-constructed T, so each case builds its own element type.
template <typename T>
std::function<std::unique_ptr<TOCElementStruct>()> Make() {
  return [] { return std::make_unique<T>(); };
}

TEST(Writing, NeverChangesTheElement) {
  const Case cases[] = {
      {"interface", Make<TOCClassStruct>(),
       {"@interface Foo : NSObject", "- (void)close;", "- (void)close:(int)code;", "+ (instancetype)shared;",
        "@property (nonatomic) int level;", "@end"}},
      {"protocol", Make<TOCProtocolStruct>(),
       {"@protocol FooDelegate <NSObject>", "- (void)fooDidEnd:(id)foo;", "@property (readonly) BOOL busy;",
        "@end"}},
      {"unnamed enum", Make<TOCEnumStruct>(), {"typedef enum {", "  FooOne,", "  BarTwo", "};"}},
      {"struct", Make<TOCStructStruct>(), {"typedef struct {", "  int x;", "  float *y;", "} FooPoint;"}},
      {"method", Make<TOCProcedureStruct>(), {"- (NSString *)nameFor:(int)a with:(void (^)(int))b;"}},
      {"property", Make<TOCPropertyStruct>(), {"@property (nonatomic, copy) NSArray<NSString *> *names;"}},
      {"typedef", Make<TOCTypedefStruct>(), {"typedef void (^FooHandler)(int code); // done"}},
      {"C function", Make<TCProcedureStruct>(), {"int FooSum(int a, int b);"}},
  };
  // State is reset per case so one kind's parse does not feed the next.
  for (const auto& c : cases) {
    ConversionState().Reset();
    const auto element = Parsed(c);
    // Before generation, two writes are compared with GUIDs masked. Once GenerateODCodeLines has
    // run, every later write must match ODCodeLines exactly, GUIDs included.
    const auto first = MaskGuids(Written(*element));
    EXPECT_FALSE(first.empty()) << c.kind;
    EXPECT_EQ(MaskGuids(Written(*element)), first) << c.kind << ": written twice";
    EXPECT_EQ(MaskGuids(element->GenerateODCodeLines()), first) << c.kind << ": generated after writing";
    // A copy of the stored lines, taken before the further writes are compared with it.
    const LineList generated = element->ODCodeLines;
    EXPECT_EQ(Written(*element).Lines(), generated.Lines()) << c.kind << ": written after generating";
    EXPECT_EQ(Written(*element).Lines(), generated.Lines()) << c.kind << ": written twice after generating";
  }
}

}  // namespace
}  // namespace korvane
