#include "cli/ModeConversion.h"

#include "headerconversion/TOCHeaderFile.h"

namespace korvane::cli {

namespace {

LineList ConvertWholeHeader(const LineList& AInput) {
  TOCHeaderFile header;
  header.ParseObjectiveCCodeLines(AInput);
  return header.GenerateODCodeLines();
}

LineList ConvertWholeInput(ElementFactory ANewElement, LineList& AInput) {
  const auto element = ANewElement();
  element->ParseObjectiveCCodeLines(AInput);
  return element->GenerateODCodeLines();
}

LineList ConvertPerLine(ElementFactory ANewElement, const LineList& AInput) {
  LineList output;
  for (const std::string& line : AInput) {
    const auto element = ANewElement();
    element->ParseOCCodeLine(line);
    output.AddStrings(element->PreDatatypeDeclareStringList);
    output.AddStrings(element->GenerateODCodeLines());
  }
  return output;
}

}  // namespace

LineList ConvertWithMode(const Mode& AMode, LineList& AInput, const ConversionRequest& ARequest) {
  switch (AMode.kind) {
    case ModeKind::WholeHeader:
      return ConvertWholeHeader(AInput);
    case ModeKind::WholeInputElement:
      return ConvertWholeInput(AMode.newElement, AInput);
    case ModeKind::PerLineElement:
      return ConvertPerLine(AMode.newElement, AInput);
    case ModeKind::Unit:
      return AMode.convertUnit(AInput, ARequest);
  }
  return {};
}

}  // namespace korvane::cli
