// The walk of a conversion that writes each element out as soon as it is
// complete and frees it, so that memory stays near the size of the output.
#pragma once

#include <functional>
#include <memory>

#include "elements/ElementBase.h"
#include "headerconversion/HeaderWalk.h"
#include "lineservices/TextLines.h"

namespace korvane {

// Walks ALines, handing each element to AWrite. A parse
// error anywhere in the header is the error raised, as if the whole header
// were parsed before anything is written: after an error of AWrite the walk
// goes on only to look for one, and otherwise raises AWrite's error at its
// end. On a parse error the run's enumeration numbering is as before.
UnconvertedDeclarations WalkAndWrite(const TextLines& ALines,
                                     const std::function<void(std::unique_ptr<TOCElementStruct>)>& AWrite);

}  // namespace korvane
