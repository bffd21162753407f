// A line no rule recognises: kept as a Pascal line comment, or as an empty
// line when it is empty.
#pragma once

#include "elements/ElementBase.h"

namespace korvane {

class TOCNoneStruct : public TOCCodeLineElementStruct {
 public:
  using TOCCodeLineElementStruct::TOCCodeLineElementStruct;

 protected:
  // Generation reads OCCodeLine alone.
  ReadLine GenerationReads() const override { return ReadLine::CodeLine; }
  bool HasLayout() const override { return true; }
  void WriteLayout(LineSink& ASink) const override;
  void Generated() override { ODCodeLine = ODCodeLines[0]; }
};

}  // namespace korvane
