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

  std::string OCClassName;  // "A, B": one or more names
  // Names the same header declares itself. Above: declared already, so no
  // line. Below: declared ahead ("Name=interface;"), so that what stands in
  // between can use them.
  std::vector<std::string> DeclaredAbove;
  std::vector<std::string> DeclaredBelow;

 protected:
  bool HasLayout() const override { return true; }
  void WriteLayout(LineSink& ASink) const override;
  void Generated() override { ODCodeLine = JoinedByComma(ODCodeLines); }
};

}  // namespace korvane
