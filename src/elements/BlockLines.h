// The lines a walk reads, and what the elements it makes keep of them.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "elements/LineRetention.h"
#include "lineservices/LineList.h"
#include "lineservices/TextLines.h"

namespace korvane {

// A walk reads the lines through operator[] (past the end as the lines
// read) and asks Keep for a copy of every line an element stores.
// Lines of a text that read otherwise than they stand, by index: those a
// block parse cut availability macros out of.
using CutLines = std::unordered_map<int, std::string>;

class BlockLines {
 public:
  // A text's lines, read in place (those in ACut as they read there): kept
  // lines are copies, and the elements keep what ARetention keeps.
  BlockLines(const TextLines& ALines, LineRetention ARetention, const CutLines* ACut = nullptr)
      : text_(&ALines), cut_(ACut), retention_(ARetention) {}
  // A block's lines the caller still needs: the elements keep everything.
  explicit BlockLines(const LineList& ALines) : list_(&ALines) {}

  int Count() const { return text_ ? text_->Count() : list_->Count(); }
  LineRetention Retention() const { return retention_; }
  std::string_view operator[](int AIndex) const {
    if (!text_) return (*list_)[AIndex];
    if (cut_ && !cut_->empty()) {
      if (const auto cut = cut_->find(AIndex); cut != cut_->end()) return cut->second;
    }
    return (*text_)[AIndex];
  }
  // Line AIndex for an element to keep; past the end as operator[] reads it.
  std::string Keep(int AIndex) const { return std::string((*this)[AIndex]); }

 private:
  const TextLines* text_ = nullptr;
  const CutLines* cut_ = nullptr;
  const LineList* list_ = nullptr;
  LineRetention retention_ = LineRetention::Everything();
};

}  // namespace korvane
