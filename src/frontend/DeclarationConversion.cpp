#include "frontend/DeclarationConversion.h"

#include "headerconversion/UnitAssembly.h"

namespace korvane {

ConvertedHeader ConvertWholeHeader(LineList AInput) { return ConvertHeaderToElementLines(std::move(AInput)); }

LineList ConvertWholeInput(NewElementFunction ANewElement, LineList& AInput) {
  const auto element = ANewElement();
  element->ParseObjectiveCCodeLines(AInput);
  return element->GenerateODCodeLines();
}

LineList ConvertEachLine(NewElementFunction ANewElement, const LineList& AInput) {
  LineList output;
  for (const std::string& line : AInput) {
    const auto element = ANewElement();
    element->ParseOCCodeLine(line);
    output.AddStrings(element->PreDatatypeDeclareStringList);
    output.AddStrings(element->GenerateODCodeLines());
  }
  return output;
}

}  // namespace korvane
