// The lines a walk reads, and what the elements it makes keep of them.
#pragma once

#include <string>
#include <string_view>

#include "elements/LineRetention.h"
#include "lineservices/LineList.h"
#include "lineservices/TextLines.h"

namespace korvane {

// A walk reads the lines through operator[] (past the end as the lines
// read) and asks Keep for every line an element stores. When the walk's
// caller has given a block's lines up, Keep moves the line out of the list,
// leaving it empty: a line is kept at most once and never read again after
// that.
class BlockLines {
 public:
  // A header's lines, read in place: kept lines are copies, and the elements
  // keep what ARetention keeps.
  BlockLines(const TextLines& ALines, LineRetention ARetention) : text_(&ALines), retention_(ARetention) {}
  // A block's lines the caller still needs: kept lines are copies, and the
  // elements keep everything.
  explicit BlockLines(const LineList& ALines) : list_(&ALines) {}
  // A block's lines the caller has given up; the elements keep what
  // ARetention keeps.
  BlockLines(LineList& ALines, LineRetention ARetention) : list_(&ALines), given_(&ALines), retention_(ARetention) {}

  int Count() const { return text_ ? text_->Count() : list_->Count(); }
  LineRetention Retention() const { return retention_; }
  std::string_view operator[](int AIndex) const {
    return text_ ? (*text_)[AIndex] : std::string_view((*list_)[AIndex]);
  }
  // Line AIndex for an element to keep; past the end as operator[] reads it.
  std::string Keep(int AIndex) {
    if (given_ && AIndex >= 0 && AIndex < given_->Count()) return given_->Take(AIndex);
    return std::string((*this)[AIndex]);
  }

 private:
  const TextLines* text_ = nullptr;
  const LineList* list_ = nullptr;
  LineList* given_ = nullptr;  // the same list, when the walk may take its lines
  LineRetention retention_ = LineRetention::Everything();
};

}  // namespace korvane
