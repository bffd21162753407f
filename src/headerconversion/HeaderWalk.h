// The walk over a header's lines that turns them into top-level elements, one
// after the other: the model keeps them all, the streaming conversion hands
// each on as soon as it is complete.
#pragma once

#include <functional>
#include <memory>

#include "elements/ElementBase.h"
#include "lineservices/LineList.h"

namespace korvane {

// What becomes of the lines walked over.
enum class WalkedLines {
  Kept,      // left as they are
  // emptied once their element is made, the lines of a block moved into it;
  // the elements keep only what their generation reads (ParsedLines::Dropped)
  Released,
};

// Walks ALines (read as input lines: empty past their end) and calls
// AOnElement with each element, fully parsed, in header order.
void WalkHeaderElements(LineList& ALines, WalkedLines AWalked,
                        const std::function<void(std::unique_ptr<TOCElementStruct>)>& AOnElement);

}  // namespace korvane
