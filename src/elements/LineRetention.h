// What the elements of a conversion keep of the lines they parse. The choice
// is made once, where a conversion starts, and travels with the walked lines
// (BlockLines); elements hand it on and let it decide what to store.
#pragma once

#include <string>
#include <utility>

#include "lineservices/LineList.h"
#include "lineservices/TextLines.h"

namespace korvane {

// Which copy of a parsed line an element's generation reads: the line itself
// (OCCodeLine), its echo (ObjectiveCCodeLines), or both.
enum class ReadLine { Both, Echo, CodeLine };

class LineRetention {
 public:
  // Everything, as the model holds it for anyone to read afterwards.
  static constexpr LineRetention Everything() { return LineRetention(true); }
  // Only what generation reads, for a conversion that writes each element
  // out and drops it. Dropped are a block's own copy of its lines where the
  // block is not echoed, the cut macros (NoteLines), and the one of a
  // member's two copies of its line that its generation skips.
  static constexpr LineRetention WhatGenerationReads() { return LineRetention(false); }

  // Stores a parsed line as ACodeLine, as the last line of AEcho, or both;
  // returns the stored line, valid until AEcho or ACodeLine changes.
  std::string_view Store(std::string ALine, ReadLine AReads, std::string& ACodeLine, TextLines& AEcho) const {
    const ReadLine kept = everything_ ? ReadLine::Both : AReads;
    if (kept != ReadLine::Echo) ACodeLine = std::move(ALine);
    if (kept == ReadLine::CodeLine) return ACodeLine;
    if (kept == ReadLine::Both) {
      AEcho.Add(std::string_view(ACodeLine));
    } else {
      AEcho.Add(std::move(ALine));
    }
    return AEcho[AEcho.Count() - 1];
  }
  // A block's copy of its lines, for an element that is not echoed.
  void CopyBlock(const TextLines& ABlock, TextLines& ACopy) const {
    if (everything_) ACopy = ABlock;
  }
  // The macros cut out of one line of a block.
  void AddNote(LineList& ANotes, std::string&& ANote) const {
    if (everything_) ANotes.Add(std::move(ANote));
  }

 private:
  explicit constexpr LineRetention(bool AEverything) : everything_(AEverything) {}
  bool everything_;
};

}  // namespace korvane
