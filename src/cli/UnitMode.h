// The "unit" mode: the input converted to a complete unit file.
#pragma once

#include "cli/Modes.h"
#include "frontend/UnitNaming.h"
#include "lineservices/TextLines.h"

namespace korvane::cli {

// The window's settings for a header loaded from ARequest's path (the
// defaults for standard input), with the options given on the command line
// put over them.
UnitSettings UnitSettingsFor(const ConversionRequest& ARequest);

// Converts the input as one header and returns its unit; the input lines are
// used up.
ConvertedHeader ConvertToUnit(TextLines& AInput, const ConversionRequest& ARequest);

}  // namespace korvane::cli
