// Comments, ignored preprocessor lines and stray "@end" lines, echoed as
// Pascal line comments.
#pragma once

#include "elements/ElementBase.h"

namespace korvane {

class TOCNoteStruct : public TOCCodeLineElementStruct {
 public:
  using TOCCodeLineElementStruct::TOCCodeLineElementStruct;
  LineList& GenerateODCodeLines() override;
  void WriteODCodeLines(LineSink& ASink) override;

 private:
  void WriteLines(LineSink& ASink) const;
};

}  // namespace korvane
