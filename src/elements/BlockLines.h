// The lines a walk reads, and whether it may take the lines it keeps.
#pragma once

#include <string>

#include "elements/ElementBase.h"
#include "lineservices/LineList.h"

namespace korvane {

// A walk reads the lines through operator[] (past the end as the list does)
// and asks Keep for every line an element stores. When the walk's caller has
// given the lines up, Keep moves the line out of the list, leaving it empty:
// a line is kept at most once and never read again after that.
class BlockLines {
 public:
  // Lines the caller still needs: kept lines are copies, and the elements
  // keep all their lines.
  explicit BlockLines(const LineList& ALines) : lines_(ALines) {}
  // Lines the caller has given up; AKept: what the elements keep of them.
  BlockLines(LineList& ALines, ParsedLines AKept) : lines_(ALines), given_(&ALines), kept_(AKept) {}

  int Count() const { return lines_.Count(); }
  ParsedLines Kept() const { return kept_; }
  const std::string& operator[](int AIndex) const { return lines_[AIndex]; }
  // Line AIndex for an element to keep; past the end as operator[] reads it.
  std::string Keep(int AIndex) {
    if (given_ && AIndex >= 0 && AIndex < given_->Count()) return given_->Take(AIndex);
    return lines_[AIndex];
  }

 private:
  const LineList& lines_;
  LineList* given_ = nullptr;  // the same list, when the walk may take its lines
  ParsedLines kept_ = ParsedLines::Kept;
};

}  // namespace korvane
