/*
 * Builds the unit settings for a request and runs the header-to-unit conversion with them. Values
 * given on the command line replace the defaults that are derived from the header path.
 */
#include "cli/UnitMode.h"

#include "headerconversion/UnitAssembly.h"
#include "lineservices/Utf8Paths.h"

namespace korvane::cli {

UnitSettings UnitSettingsFor(const ConversionRequest& ARequest) {
  // When there is no path, as with standard input, an empty string is passed in its place.
  UnitSettings settings = UnitSettingsForHeader(ARequest.path ? Utf8FromPath(*ARequest.path) : "");
  if (ARequest.unitName) settings.unitName = *ARequest.unitName;
  if (ARequest.unitNamePrefix) settings.prefix = *ARequest.unitNamePrefix;
  if (ARequest.unitNameSuffix) settings.suffix = *ARequest.unitNameSuffix;
  if (ARequest.staticLibraryName) settings.staticLibName = *ARequest.staticLibraryName;
  return settings;
}

ConvertedHeader ConvertToUnit(TextLines& AInput, const ConversionRequest& ARequest) {
  const UnitSettings settings = UnitSettingsFor(ARequest);
  // The input is moved into the conversion, so the caller's lines are used up.
  return ConvertHeaderToUnit(std::move(AInput), settings.unitName, settings.staticLibName, settings.prefix, settings.suffix);
}

}  // namespace korvane::cli
