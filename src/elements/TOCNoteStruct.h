// Comments, ignored preprocessor lines and stray "@end" lines, echoed as
// Pascal line comments.
#pragma once

#include <utility>

#include "elements/ElementBase.h"

namespace korvane {

class TOCNoteStruct : public TOCCodeLineElementStruct {
 public:
  using TOCCodeLineElementStruct::TOCCodeLineElementStruct;
  // A gathered comment block moves in as it is.
  void TakeText(TextLines&& AText, LineRetention ARetention) override {
    MoveInObjectiveCCodeLines(std::move(AText), ARetention);
  }

 protected:
  // Generation reads OCCodeLine when it has no echo.
  ReadLine GenerationReads() const override { return ReadLine::CodeLine; }
  bool HasLayout() const override { return true; }
  // Every line of the echo after "//"; OCCodeLine when there is no echo.
  void WriteLayout(LineSink& ASink) const override;
  void Generated() override { ODCodeLine = "//" + OCCodeLine; }
};

}  // namespace korvane
