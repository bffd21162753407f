// The classes and protocols a header declares itself, so that its forward
// declarations ("@class Foo;") neither declare them a second time nor hide
// them behind an untyped pointer.
#pragma once

#include <string_view>
#include <unordered_map>

#include "elements/TOCClassPreDeclareStruct.h"
#include "lineservices/TextLines.h"

namespace korvane {

class DeclaredClasses {
 public:
  // Reads every line of the header for the names it declares. The names
  // are read where they stand: ALines must outlive this.
  explicit DeclaredClasses(const TextLines& ALines);

  // The walk has reached ALine, which starts a top-level element.
  void Reached(std::string_view ALine);
  // Marks each name of a forward declaration the header declares above the
  // walk's position or below it.
  void Mark(TOCClassPreDeclareStruct& AForward) const;

 private:
  // Every name the header declares, and whether the walk has reached it.
  std::unordered_map<std::string_view, bool> reached_;
};

}  // namespace korvane
