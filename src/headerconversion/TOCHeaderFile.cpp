/*
 * Keeps a whole header's parsed elements and builds the plain conversion from them; each parse
 * resets the shared type lists, and generation caches its result until the next parse clears it.
 */
#include "headerconversion/TOCHeaderFile.h"

#include <cstdint>

#include "headerconversion/HeaderWalk.h"
#include "lineservices/ConversionState.h"

namespace korvane {

void TOCHeaderFile::Clear() {
  CodeLines.Clear();
  ODCodeLines.Clear();
  OCElementStructList.clear();
  UnconvertedLines.clear();
}

void TOCHeaderFile::ParseObjectiveCCodeLines(const LineList& AObjectiveCCodeLines) {
  TConversionState& state = ConversionState();
  // The parsed type lists are shared conversion state; clearing them first keeps an earlier
  // header's types out of this parse.
  state.ParsedAllDataTypes.Clear();
  state.ParsedPointerDataTypes.Clear();
  Clear();
  CodeLines.Assign(AObjectiveCCodeLines);

  // Unnamed enumerations take their numbers as they are parsed; a header
  // that fails takes none.
  const std::int32_t enumIndexBefore = state.UnkownEnumIndex;
  try {
    UnconvertedLines = WalkHeaderElements(TextLines::Of(CodeLines), LineRetention::Everything(),
                                          [this](std::unique_ptr<TOCElementStruct> AElement) {
                                            OCElementStructList.push_back(std::move(AElement));
                                          });
  } catch (...) {
    state.UnkownEnumIndex = enumIndexBefore;
    throw;
  }
}

LineList& TOCHeaderFile::GenerateODCodeLines() {
  // A non-empty ODCodeLines means this parse's output is built; the leading empty line makes even
  // an element-less header count as built.
  if (!ODCodeLines.Empty()) return ODCodeLines;
  ODCodeLines.Add("");
  for (const auto& element : OCElementStructList) ODCodeLines.AddStrings(element->GenerateODCodeLines());
  return ODCodeLines;
}

}  // namespace korvane
