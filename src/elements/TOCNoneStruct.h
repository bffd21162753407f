// A line no rule recognises: kept as a Pascal line comment, or as an empty
// line when it is empty.
#pragma once

#include "elements/ElementBase.h"

namespace korvane {

class TOCNoneStruct : public TOCCodeLineElementStruct {
 public:
  using TOCCodeLineElementStruct::TOCCodeLineElementStruct;
  LineList& GenerateODCodeLines() override;
  void WriteODCodeLines(LineSink& ASink) override;

 protected:
  // Generation reads OCCodeLine alone.
  ReadLine GenerationReads() const override { return ReadLine::CodeLine; }

 private:
  void WriteLines(LineSink& ASink) const;
};

}  // namespace korvane
