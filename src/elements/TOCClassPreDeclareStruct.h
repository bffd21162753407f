// An "@class" line: one untyped pointer declaration per class named.
#pragma once

#include <string>

#include "elements/ElementBase.h"

namespace korvane {

class TOCClassPreDeclareStruct : public TOCCodeLineElementStruct {
 public:
  using TOCCodeLineElementStruct::TOCCodeLineElementStruct;

  void Clear() override;
  // Takes the names between "@class" and the first ";".
  void ParseOCCodeLine(std::string ACodeLine) override;
  LineList& GenerateODCodeLines() override;

  std::string OCClassName;  // "A, B": one or more names
};

}  // namespace korvane
