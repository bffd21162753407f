// An "@class" line: one untyped pointer declaration per class named.
#pragma once

#include <string>
#include <vector>

#include "elements/ElementBase.h"

namespace korvane {

class TOCClassPreDeclareStruct final : public TOCCodeLineElementStruct {
 public:
  using TOCCodeLineElementStruct::TOCCodeLineElementStruct;

  void Clear() override;
  // Takes the names between "@class" and the first ";".
  void ParseOCCodeLine(std::string ACodeLine) override;
  LineList& GenerateODCodeLines() override;

  std::string OCClassName;  // "A, B": one or more names
  // Names the same header declares itself: they get no pointer declaration,
  // which would declare them twice.
  std::vector<std::string> DeclaredInHeader;
};

}  // namespace korvane
