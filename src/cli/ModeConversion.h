// Runs one mode over one input, as the window's button of that mode would.
#pragma once

#include "cli/Modes.h"
#include "lineservices/LineList.h"
#include "lineservices/PackedLines.h"

namespace korvane::cli {

// The output lines of AMode for AInput (the input's own lines, read past the
// end as empty lines). Engine errors (EListError, EFileError) pass through.
PackedLines ConvertWithMode(const Mode& AMode, LineList& AInput, const ConversionRequest& ARequest);

}  // namespace korvane::cli
