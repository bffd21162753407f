// Runs one mode over one input, as the window's button of that mode would.
#pragma once

#include "cli/Modes.h"
#include "headerconversion/ConvertedHeader.h"
#include "lineservices/LineList.h"

namespace korvane::cli {

// The output lines of AMode for AInput (the input's own lines, read past the
// end as empty lines), and for the modes that read the input as a header, the
// declarations echoed instead of converted. Engine errors pass through.
ConvertedHeader ConvertWithMode(const Mode& AMode, LineList& AInput, const ConversionRequest& ARequest);

}  // namespace korvane::cli
