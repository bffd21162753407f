// Pascal lets the methods of one interface share a name only when every one
// of them is declared "overload"; Objective-C selectors such as "close" and
// "close:" become such shared names.
#pragma once

#include "elements/ElementBase.h"

namespace korvane {

// The methods a Pascal interface built from a block's members declares.
enum class DeclaredMethods {
  Instance,  // "-" methods and the accessors of instance properties
  Class,     // "+" methods and the accessors of class properties
  All,       // every method and property, as a protocol declares them
};

// Marks each method, getter and setter that AWhich takes from AMembers as
// overloaded when another one taken has the same Pascal name (ignoring case,
// as Pascal does), and unmarks the others.
void MarkOverloads(const ElementList& AMembers, DeclaredMethods AWhich);

}  // namespace korvane
