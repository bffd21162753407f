#include "cli/ModeConversion.h"

#include <utility>

#include "frontend/DeclarationConversion.h"

namespace korvane::cli {

ConvertedHeader ConvertWithMode(const Mode& AMode, TextLines& AInput, const ConversionRequest& ARequest) {
  switch (AMode.kind) {
    case ModeKind::WholeHeader:
      return ConvertWholeHeader(std::move(AInput));
    case ModeKind::WholeInputElement: {
      // The element's block is a list of lines; the text goes once they are
      // made. An element that keeps them as its echo adds its head line
      // again: with room for it, the list is never copied to grow.
      return {ConvertWholeInputTaken(AMode.newElement, std::exchange(AInput, TextLines()).ToLineList(1)), {}};
    }
    case ModeKind::PerLineElement:
      return {ConvertEachLine(AMode.newElement, AInput), {}};
    case ModeKind::Unit:
      return AMode.convertUnit(AInput, ARequest);
  }
  return {};
}

}  // namespace korvane::cli
