// The walk over a header's lines that turns them into top-level elements, one
// after the other: the model keeps them all, the streaming conversion hands
// each on as soon as it is complete.
#pragma once

#include <functional>
#include <memory>

#include "elements/ElementBase.h"
#include "lineservices/LineList.h"

namespace korvane {

// Walks ALines (read as input lines: empty past their end) and calls
// AOnElement with each element, fully parsed, in header order.
void WalkHeaderElements(const LineList& ALines,
                        const std::function<void(std::unique_ptr<TOCElementStruct>)>& AOnElement);

}  // namespace korvane
