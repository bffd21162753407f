/*
 * Writes an unrecognised line as a Pascal comment, or blank when empty.
 */
#include "elements/TOCNoneStruct.h"

namespace korvane {

void TOCNoneStruct::WriteLayout(LineSink& ASink) const { ASink.Add(OCCodeLine.empty() ? "" : "//", OCCodeLine); }

}  // namespace korvane
