// The walk over a header's lines that turns them into top-level elements, one
// after the other: the model keeps them all, the streaming conversion hands
// each on as soon as it is complete.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "elements/ElementBase.h"
#include "elements/LineRetention.h"
#include "lineservices/TextLines.h"

namespace korvane {

// The header lines, counted from 1, on which the declarations start that
// could not be read. Each stands in the output, instead of its conversion,
// as the line "// Korvane: declaration not converted" followed by its lines,
// each as "//" + line.
using UnconvertedDeclarations = std::vector<int>;

// Walks ALines (empty past their end) and calls
// AOnElement with each element, fully parsed, in header order. An interface
// or protocol whose member walk runs past the end of its block becomes the
// echo of its lines, leaving the conversion state as it found it; the walk
// goes on after the block. Returns where such declarations start.
// ARetention decides what the elements keep.
UnconvertedDeclarations WalkHeaderElements(const TextLines& ALines, LineRetention ARetention,
                                           const std::function<void(std::unique_ptr<TOCElementStruct>)>& AOnElement);

}  // namespace korvane
