#include "cli/UnitMode.h"

#include "headerconversion/TOCHeaderFile.h"

namespace korvane::cli {

UnitSettings UnitSettingsFor(const ConversionRequest& ARequest) {
  UnitSettings settings = UnitSettingsForHeader(ARequest.path ? ARequest.path->string() : "");
  if (ARequest.unitName) settings.unitName = *ARequest.unitName;
  if (ARequest.unitNamePrefix) settings.prefix = *ARequest.unitNamePrefix;
  if (ARequest.unitNameSuffix) settings.suffix = *ARequest.unitNameSuffix;
  if (ARequest.staticLibraryName) settings.staticLibName = *ARequest.staticLibraryName;
  return settings;
}

LineList ConvertToUnit(LineList& AInput, const ConversionRequest& ARequest) {
  const UnitSettings settings = UnitSettingsFor(ARequest);
  TOCHeaderFile header;
  header.ParseObjectiveCCodeLines(AInput);
  return header.GetUnitCodeLines(settings.unitName, settings.staticLibName, settings.prefix, settings.suffix);
}

}  // namespace korvane::cli
