// The lines a walk reads, and what the elements it makes keep of them.
#pragma once

#include <string>

#include "elements/LineRetention.h"
#include "lineservices/LineList.h"

namespace korvane {

// A walk reads the lines through operator[] (past the end as the list does)
// and asks Keep for every line an element stores. When the walk's caller has
// given the lines up, Keep moves the line out of the list, leaving it empty:
// a line is kept at most once and never read again after that.
class BlockLines {
 public:
  // Lines the caller still needs: kept lines are copies, and the elements
  // keep everything.
  explicit BlockLines(const LineList& ALines) : lines_(ALines) {}
  // Lines the caller has given up; the elements keep what ARetention keeps.
  BlockLines(LineList& ALines, LineRetention ARetention)
      : lines_(ALines), given_(&ALines), retention_(ARetention) {}
  // A header's lines: still needed by a model that keeps everything (which
  // echoes a block it cannot read from them), else given up.
  static BlockLines OfHeader(LineList& ALines, LineRetention ARetention) {
    return ARetention.KeepsEverything() ? BlockLines(ALines) : BlockLines(ALines, ARetention);
  }

  int Count() const { return lines_.Count(); }
  LineRetention Retention() const { return retention_; }
  // Whether kept lines move out of the list, which then cannot show them again.
  bool Given() const { return given_ != nullptr; }
  const std::string& operator[](int AIndex) const { return lines_[AIndex]; }
  // Line AIndex for an element to keep; past the end as operator[] reads it.
  std::string Keep(int AIndex) {
    if (given_ && AIndex >= 0 && AIndex < given_->Count()) return given_->Take(AIndex);
    return lines_[AIndex];
  }
  // Frees lines AFirst to ALast of given lines once they are read.
  void Release(int AFirst, int ALast) {
    for (int k = AFirst; given_ && k <= ALast && k < given_->Count(); ++k) given_->Take(k);
  }

 private:
  const LineList& lines_;
  LineList* given_ = nullptr;  // the same list, when the walk may take its lines
  LineRetention retention_ = LineRetention::Everything();
};

}  // namespace korvane
