// The classes and protocols a header declares itself, so that its forward
// declarations ("@class Foo;") neither declare them a second time nor hide
// them behind an untyped pointer.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

#include "elements/TOCClassPreDeclareStruct.h"
#include "lineservices/LineList.h"

namespace korvane {

class DeclaredClasses {
 public:
  // Reads every line of the header for the names it declares.
  explicit DeclaredClasses(const LineList& ALines);

  // The walk has reached ALine, which starts a top-level element.
  void Reached(std::string_view ALine);
  // Marks each name of a forward declaration the header declares above the
  // walk's position or below it.
  void Mark(TOCClassPreDeclareStruct& AForward) const;

 private:
  std::unordered_set<std::string> all_;
  std::unordered_set<std::string> reached_;
};

}  // namespace korvane
