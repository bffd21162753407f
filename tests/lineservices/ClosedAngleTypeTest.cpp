#include <gtest/gtest.h>

#include "lineservices/ConversionState.h"
#include "lineservices/TypeTranslation.h"

namespace korvane {
namespace {

// A type that arrives with its angle brackets closed keeps the rest of the
// line, even when a later ">" stands on it; an open one still takes up to it.
TEST(ClosedAngleType, TakesNothingFromTheLine) {
  ConversionState().Reset();
  struct Case {
    std::string type;
    std::string line;
    std::string typeAfter;
    std::string lineAfter;
  };
  const Case cases[] = {
      {"id<NSCopying>", "key:(id<Other>)b;", "id{NSCopying}", "key:(id<Other>)b;"},
      {"NSArray<NSString *> *", "items:(NSArray<NSNumber *> *)x;", "NSArray{NSString *} *",
       "items:(NSArray<NSNumber *> *)x;"},
      {"id<UITableViewDelegate>", "delegate;", "id{UITableViewDelegate}", "delegate;"},
      {"NSArray<NSString", "*> *items;", "NSArray{NSString*}*", "items;"},
      {"NSDictionary", "<NSString *, id> *map;", "NSDictionary{NSString *, id}*", "map;"},
  };
  for (const auto& c : cases) {
    std::string type = c.type;
    std::string_view line = c.line;
    GetDataType(line, type, nullptr, true);
    EXPECT_EQ(type, c.typeAfter) << c.type << " | " << c.line;
    EXPECT_EQ(line, c.lineAfter) << c.type << " | " << c.line;
  }
}

}  // namespace
}  // namespace korvane
