// A header laid out as a complete unit for the iOS bridge: from the parsed
// model, or straight from the header's lines.
#include "headerconversion/UnitAssembly.h"

#include "headerconversion/StreamedWalk.h"
#include "headerconversion/TOCHeaderFile.h"
#include "headerconversion/UnitBuilder.h"
#include "lineservices/ConversionState.h"

namespace korvane {

LineList& TOCHeaderFile::GetUnitCodeLines(const std::string& AUnitName, const std::string& AStaticLibName,
                                          const std::string& AUnitNamePrefix,
                                          const std::string& AUnitNameSuffix) {
  // The settings are stored before the cache check, so a call that returns cached lines still
  // updates them.
  ConversionState().SetUnitSettings(AStaticLibName, AUnitNamePrefix, AUnitNameSuffix);
  // Once filled, ODCodeLines is returned as it is, whatever unit name and settings later calls
  // pass.
  if (!ODCodeLines.Empty()) return ODCodeLines;
  UnitBuilder builder(AUnitName, AStaticLibName);
  for (const auto& element : OCElementStructList) builder.Add(*element);
  // The packed unit is copied line by line into the list this object keeps.
  builder.Finish().ForEach([this](std::string_view line) { ODCodeLines.Add(std::string(line)); });
  return ODCodeLines;
}

ConvertedHeader ConvertHeaderToUnit(TextLines ALines, const std::string& AUnitName,
                                    const std::string& AStaticLibName, const std::string& AUnitNamePrefix,
                                    const std::string& AUnitNameSuffix) {
  TConversionState& state = ConversionState();
  // The lists are shared by every conversion: cleared here, an earlier header's pointer types do
  // not get into this unit's "declare pointer" lines.
  state.ParsedAllDataTypes.Clear();
  state.ParsedPointerDataTypes.Clear();

  const TextLines input = std::move(ALines);
  state.SetUnitSettings(AStaticLibName, AUnitNamePrefix, AUnitNameSuffix);
  UnitBuilder builder(AUnitName, AStaticLibName);
  UnconvertedDeclarations unconverted =
      WalkAndWrite(input, [&builder](std::unique_ptr<TOCElementStruct> AElement) { builder.Add(*AElement); });
  return {builder.Finish(), std::move(unconverted)};
}

ConvertedHeader ConvertHeaderToElementLines(TextLines ALines) {
  TConversionState& state = ConversionState();
  state.ParsedAllDataTypes.Clear();
  state.ParsedPointerDataTypes.Clear();

  const TextLines input = std::move(ALines);
  PackedLines lines;
  PackedLinesSink sink(lines);
  // The leading empty line matches what GenerateODCodeLines gives first.
  sink.Add("");
  UnconvertedDeclarations unconverted =
      WalkAndWrite(input, [&sink](std::unique_ptr<TOCElementStruct> AElement) { AElement->WriteODCodeLines(sink); });
  return {std::move(lines), std::move(unconverted)};
}

}  // namespace korvane
