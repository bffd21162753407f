#include "elements/BracedHead.h"

#include "lineservices/TextPrimitives.h"

namespace korvane {

bool ReadBracedHead(const std::string& ACode, bool& AHasEnd, std::string& ATypeName,
                    LineList& AValueList) {
  const int semicolon = Pos(";", ACode);
  const int open = Pos("{", ACode);
  const int close = Pos("}", ACode);
  AHasEnd = semicolon > 0;
  if (AHasEnd) {
    ATypeName = Trim(CopyView(ACode, close + 1, semicolon - close - 1));
    AValueList.Add(Copy(ACode, open + 1, close - open - 1));
    return true;
  }
  if (open > 0 && !TrimView(CopyView(ACode, open + 1)).empty()) {
    AValueList.Add(Copy(ACode, open + 1));
    return true;
  }
  return false;
}

}  // namespace korvane
