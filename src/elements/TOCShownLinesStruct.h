// Consecutive member lines of a block that declare nothing (comments, empty
// and unrecognised lines): one member holding the Pascal lines they show, so
// that a block of many such lines keeps no element for each.
#pragma once

#include <memory>
#include <string>

#include "elements/ElementBase.h"

namespace korvane {

class TOCShownLinesStruct final : public TOCElementStruct {
 public:
  using TOCElementStruct::TOCElementStruct;

  // Adds the lines AMember shows.
  void Add(const TOCElementStruct& AMember);

 protected:
  bool HasLayout() const override { return !lines_.empty(); }
  void WriteLayout(LineSink& ASink) const override;

 private:
  // Each line followed by "\n": lines read from a header hold no line break.
  std::string lines_;
};

// Adds AMember to AMembers, or its lines to the shown lines that end them.
void AddShownLines(ElementList& AMembers, std::unique_ptr<TOCElementStruct> AMember);

}  // namespace korvane
