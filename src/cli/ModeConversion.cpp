/*
 * Runs a mode's conversion according to its kind. Only the whole-header and unit kinds report
 * declarations that were echoed instead of converted.
 */
#include "cli/ModeConversion.h"

#include <utility>

#include "frontend/DeclarationConversion.h"

namespace korvane::cli {

ConvertedHeader ConvertWithMode(const Mode& AMode, TextLines& AInput, const ConversionRequest& ARequest) {
  switch (AMode.kind) {
    case ModeKind::WholeHeader:
      return ConvertWholeHeader(std::move(AInput));
    case ModeKind::WholeInputElement:
      return {ConvertWholeInputTaken(AMode.newElement, std::move(AInput)), {}};
    case ModeKind::PerLineElement:
      // Unlike the whole-input case, the lines are passed by reference here and are not moved.
      return {ConvertEachLine(AMode.newElement, AInput), {}};
    case ModeKind::Unit:
      return AMode.convertUnit(AInput, ARequest);
  }
  // This is reached only for a kind outside the four enumerators, and it yields an empty result.
  return {};
}

}  // namespace korvane::cli
