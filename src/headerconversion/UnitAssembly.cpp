// A header laid out as a complete unit for the iOS bridge: from the parsed
// model, or straight from the header's lines.
#include "headerconversion/UnitAssembly.h"

#include <exception>

#include "headerconversion/HeaderWalk.h"
#include "headerconversion/TOCHeaderFile.h"
#include "headerconversion/UnitBuilder.h"
#include "lineservices/ConversionState.h"

namespace korvane {

LineList& TOCHeaderFile::GetUnitCodeLines(const std::string& AUnitName, const std::string& AStaticLibName,
                                          const std::string& AUnitNamePrefix,
                                          const std::string& AUnitNameSuffix) {
  ConversionState().SetUnitSettings(AStaticLibName, AUnitNamePrefix, AUnitNameSuffix);
  if (!ODCodeLines.Empty()) return ODCodeLines;
  UnitBuilder builder(AUnitName, AStaticLibName);
  for (const auto& element : OCElementStructList) builder.Add(*element);
  builder.Finish().ForEach([this](std::string_view line) { ODCodeLines.Add(std::string(line)); });
  return ODCodeLines;
}

ConvertedHeader ConvertHeaderToUnit(LineList ALines, const std::string& AUnitName,
                                    const std::string& AStaticLibName, const std::string& AUnitNamePrefix,
                                    const std::string& AUnitNameSuffix) {
  TConversionState& state = ConversionState();
  state.ParsedAllDataTypes.Clear();
  state.ParsedPointerDataTypes.Clear();
  const std::int32_t enumIndexBefore = state.UnkownEnumIndex;

  // The walk reads past the end of the lines as empty lines, as any input.
  LineList input = LineList::InputLinesFrom(std::move(ALines));

  state.SetUnitSettings(AStaticLibName, AUnitNamePrefix, AUnitNameSuffix);
  UnitBuilder builder(AUnitName, AStaticLibName);
  // A parse error anywhere in the header is the error reported, as if the
  // whole header were parsed before anything is generated; so after a
  // generation error the walk goes on, only to look for one.
  std::exception_ptr generationError;
  UnconvertedDeclarations unconverted;
  try {
    unconverted = WalkHeaderElements(input, LineRetention::WhatGenerationReads(), [&](std::unique_ptr<TOCElementStruct> AElement) {
      if (generationError) return;
      try {
        builder.Add(std::move(AElement));
      } catch (...) {
        generationError = std::current_exception();
      }
    });
  } catch (...) {
    state.UnkownEnumIndex = enumIndexBefore;
    throw;
  }
  if (generationError) std::rethrow_exception(generationError);
  input.Clear();
  return {builder.Finish(), std::move(unconverted)};
}

}  // namespace korvane
