// The classes and protocols a header declares itself, so that its forward
// declarations ("@class Foo;") do not declare them a second time.
#pragma once

#include <string>
#include <unordered_set>

#include "elements/TOCClassPreDeclareStruct.h"
#include "lineservices/LineList.h"

namespace korvane {

using DeclaredClasses = std::unordered_set<std::string>;

// The names after "@interface" (not categories or extensions) and after
// "@protocol" (not forward declarations) at the start of a line.
DeclaredClasses ClassesDeclaredIn(const LineList& ALines);

// Marks the names of a forward declaration that `ANames` holds.
void MarkDeclaredInHeader(TOCClassPreDeclareStruct& AForward, const DeclaredClasses& ANames);

}  // namespace korvane
