/*
 * Splits the text of a braced declaration into the values between the braces and the name that
 * follows the closing brace.
 */
#include "elements/BracedHead.h"

#include "lineservices/TextPrimitives.h"

namespace korvane {

bool ReadBracedHead(const std::string& ACode, bool& AHasEnd, std::string& ATypeName, std::string& AValues) {
  const int semicolon = Pos(";", ACode);
  const int open = Pos("{", ACode);
  const int close = Pos("}", ACode);
  // A Pos result above zero counts as found. Without a semicolon, ATypeName is left as it was.
  AHasEnd = semicolon > 0;
  if (AHasEnd) {
    ATypeName = Trim(CopyView(ACode, close + 1, semicolon - close - 1));
    AValues = Copy(ACode, open + 1, close - open - 1);
    return true;
  }
  // An unterminated head still yields its values, but only if something other than blanks follows
  // the open brace.
  if (open > 0 && !TrimView(CopyView(ACode, open + 1)).empty()) {
    AValues = Copy(ACode, open + 1);
    return true;
  }
  return false;
}

std::string ClosingLineName(std::string_view ACode) {
  std::string name = Trim(CopyView(ACode, 1, Pos(";", ACode) - 1));
  // A name that still holds a brace is cut to the text after that brace.
  if (const int brace = Pos("}", name); brace > 0) name = Trim(CopyView(name, brace + 1));
  return name;
}

}  // namespace korvane
