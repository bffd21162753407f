#include "frontend/DeclarationConversion.h"

#include "headerconversion/UnitAssembly.h"

namespace korvane {

ConvertedHeader ConvertWholeHeader(LineList AInput) { return ConvertHeaderToElementLines(std::move(AInput)); }

PackedLines ConvertWholeInput(NewElementFunction ANewElement, LineList& AInput) {
  const auto element = ANewElement();
  element->ParseObjectiveCCodeLines(AInput);
  PackedLines output;
  PackedLinesSink sink(output);
  element->WriteODCodeLines(sink);
  return output;
}

PackedLines ConvertEachLine(NewElementFunction ANewElement, const LineList& AInput) {
  PackedLines output;
  PackedLinesSink sink(output);
  for (const std::string& line : AInput) {
    const auto element = ANewElement();
    element->ParseOCCodeLine(line);
    sink.AddLines(element->PreDatatypeDeclareStringList);
    element->WriteODCodeLines(sink);
  }
  return output;
}

}  // namespace korvane
