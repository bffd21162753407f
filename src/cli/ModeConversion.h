// Runs one mode over one input, as the window's button of that mode would.
#pragma once

#include "cli/Modes.h"
#include "headerconversion/ConvertedHeader.h"
#include "lineservices/TextLines.h"

namespace korvane::cli {

// The output lines of AMode for AInput (read past the end as empty lines),
// which it may empty, and for the modes that read the input as a header, the
// declarations echoed instead of converted. Engine errors pass through.
ConvertedHeader ConvertWithMode(const Mode& AMode, TextLines& AInput, const ConversionRequest& ARequest);

}  // namespace korvane::cli
