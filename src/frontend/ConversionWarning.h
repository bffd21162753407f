// The warning the front ends give for a declaration echoed in the output
// instead of converted.
#pragma once

#include <string>

namespace korvane {

// "AFILE:ALINE: warning: declaration not converted", ALine counted from 1.
std::string DeclarationNotConvertedWarning(const std::string& AFile, int ALine);

}  // namespace korvane
