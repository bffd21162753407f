/*
 * Formats the compiler-style warning line a front end prints for each echoed declaration.
 */
#include "frontend/ConversionWarning.h"

namespace korvane {

std::string DeclarationNotConvertedWarning(const std::string& AFile, int ALine) {
  return AFile + ":" + std::to_string(ALine) + ": warning: declaration not converted";
}

}  // namespace korvane
