#include "frontend/DeclarationConversion.h"

#include "headerconversion/TOCHeaderFile.h"

namespace korvane {

ConvertedHeader ConvertWholeHeader(const LineList& AInput) {
  TOCHeaderFile header;
  header.ParseObjectiveCCodeLines(AInput);
  return {PackedLines::Of(header.GenerateODCodeLines()), std::move(header.UnconvertedLines)};
}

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
