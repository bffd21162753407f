// The single-declaration conversions shared by the window's buttons and the
// command line's modes.
#pragma once

#include <memory>

#include "elements/ElementBase.h"
#include "headerconversion/ConvertedHeader.h"
#include "lineservices/LineList.h"
#include "lineservices/TextLines.h"

namespace korvane {

using NewElementFunction = std::unique_ptr<TOCElementStruct> (*)();

// The NewElementFunction of an element kind, e.g. NewElement<TOCEnumStruct>.
template <typename Element>
std::unique_ptr<TOCElementStruct> NewElement() {
  return std::make_unique<Element>();
}

// The input as one header: every element's lines, without the unit frame.
// Hand the input over with std::move where it is not needed afterwards.
ConvertedHeader ConvertWholeHeader(TextLines AInput);

// The input's own lines handed to one element as its block; the block parse
// may change AInput (availability macros are cut out of it).
PackedLines ConvertWholeInput(NewElementFunction ANewElement, LineList& AInput);
// The same for an input not needed afterwards, which the element reads as it
// likes, keeping only what its generation reads.
PackedLines ConvertWholeInputTaken(NewElementFunction ANewElement, TextLines AInput);

// Each input line converted on its own by a fresh element: its block-type
// declarations, then its lines.
PackedLines ConvertEachLine(NewElementFunction ANewElement, const TextLines& AInput);

}  // namespace korvane
