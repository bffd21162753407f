/*
 * Turns an "@class" line into one Pascal type line per named class. A name declared further down
 * becomes "Name=interface;", and a name the header never declares becomes "Name=Pointer;". A name
 * already declared above gets no line.
 */
#include "elements/TOCClassPreDeclareStruct.h"

#include <algorithm>

#include "lineservices/TextPrimitives.h"

namespace korvane {

void TOCClassPreDeclareStruct::Clear() {
  TOCCodeLineElementStruct::Clear();
  OCClassName.clear();
  DeclaredAbove.clear();
  DeclaredBelow.clear();
}

void TOCClassPreDeclareStruct::ParseOCCodeLine(std::string ACodeLine) {
  const std::string t = Trim(Utf8DropFront(TrimView(StoreOCCodeLine(std::move(ACodeLine))), 6));  // after "@class"
  // Pos is 1-based and 0 when absent. "@class A, B;" leaves t = "A, B;", semicolon 5, name "A, B".
  // Without a ";", or with ";" standing first, OCClassName is not set.
  if (const int semicolon = Pos(";", t); semicolon > 0) OCClassName = Trim(CopyView(t, 1, semicolon - 1));
}

void TOCClassPreDeclareStruct::WriteLayout(LineSink& ASink) const {
  CommentObjectiveCCodeLinesToODCodeLines(ASink);
  if (OCClassName.empty()) return;
  LineList names;
  names.SetCommaText(OCClassName);
  const auto holds = [](const std::vector<std::string>& ANames, const std::string& AName) {
    return std::find(ANames.begin(), ANames.end(), AName) != ANames.end();
  };
  for (const auto& name : names) {
    if (holds(DeclaredBelow, name)) {
      ASink.Add(name, "=interface;");
    } else if (!holds(DeclaredAbove, name)) {
      ASink.Add(name, "=Pointer;");
    }
  }
}

}  // namespace korvane
