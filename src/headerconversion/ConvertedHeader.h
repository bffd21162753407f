// What converting a whole header gives a front end.
#pragma once

#include "headerconversion/HeaderWalk.h"
#include "lineservices/PackedLines.h"

namespace korvane {

struct ConvertedHeader {
  PackedLines Lines;
  // Where the declarations start that were echoed instead of converted; a
  // front end warns of each.
  UnconvertedDeclarations UnconvertedLines;
};

}  // namespace korvane
