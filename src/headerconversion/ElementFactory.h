// Which element a header line of each kind becomes, and how the driver feeds it.
#pragma once

#include <memory>
#include <string>

#include "elements/ElementBase.h"
#include "lineservices/LineClassification.h"

namespace korvane {

// How the lines after a head line are gathered into the element's block.
enum class BlockEnd {
  None,       // the head line alone
  Enum,       // up to a line whose code holds ";"
  Struct,     // up to a line whose code holds "}"
  AtEnd,      // up to a line starting "@end"
  CFunction,  // up to a line holding ");" or "}"
  Continued,  // up to a line that does not end in a backslash
};

// An element for one header line kind, fed its head line, and whether it
// wants the block that follows.
struct StartedElement {
  std::unique_ptr<TOCElementStruct> element;
  BlockEnd blockEnd = BlockEnd::None;
};

// Creates the element for a line of kind AKind and feeds it the line, the
// element keeping what ARetention keeps of it. Comment blocks (cltNoteBegin) are gathered by
// the driver itself.
StartedElement StartElement(TOCCodeLineBeginType AKind, std::string ALine, LineRetention ARetention);

}  // namespace korvane
