// The root classes of every declaration element and the element contract.
//
// An element is created (with or without an owner), fed header lines, asked
// for its Pascal lines and destroyed by its holder. GenerateODCodeLines
// returns the element's own ODCodeLines; callers copy what they need.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "elements/LineRetention.h"
#include "lineservices/LineList.h"
#include "lineservices/LineSink.h"
#include "lineservices/TextLines.h"
#include "lineservices/TypeTranslation.h"

namespace korvane {

// Cuts the availability macros out of a block line, and marks NS_UNAVAILABLE,
// as a block parse does. Returns true and the changed line in ACut when the
// line changes; ANote receives the cut macros, each after "//".
bool CutAvailabilityMacros(std::string_view ALine, std::string& ACut, std::string& ANote);

class TOCElementStruct : public InstancetypeNamer {
 public:
  TOCElementStruct() = default;
  explicit TOCElementStruct(TOCElementStruct* AOwner) : Owner(AOwner) {}
  ~TOCElementStruct() override = default;

  TOCElementStruct(const TOCElementStruct&) = delete;
  TOCElementStruct& operator=(const TOCElementStruct&) = delete;

  // Resets the parsed state. The base empties ODCodeLines, ObjectiveCCodeLines
  // and PreDatatypeDeclareStringList, but keeps NoteLines.
  virtual void Clear();
  // The line comes by value: a caller that has no further use for it moves it
  // in, and it is stored without a copy.
  virtual void ParseOCCodeLine(std::string ACodeLine);
  // The block parse: clears, copies the block into ObjectiveCCodeLines and cuts
  // availability macros out of the caller's lines.
  virtual void ParseObjectiveCCodeLines(LineList& AObjectiveCCodeLines);
  // The block parse for lines the caller gives up: an element may move them
  // in instead of copying them, and keeps what ARetention keeps. By default
  // the block parse of them as a list.
  virtual void TakeText(TextLines&& AText, LineRetention ARetention);
  // The element's lines, built by its layout into ODCodeLines on the first
  // call after a parse (an element without a layout returns ODCodeLines as
  // they stand). Each further call adds EmptyLinesPerFurtherCall empty lines.
  LineList& GenerateODCodeLines();
  // Writes the lines GenerateODCodeLines would return, for a holder that
  // drops the element afterwards. Writing never changes the element: writing
  // twice, or generating and then writing, gives the same lines.
  void WriteODCodeLines(LineSink& ASink) const;
  // The empty lines each further GenerateODCodeLines call adds to the lines
  // the call before returned.
  virtual int EmptyLinesPerFurtherCall() const { return 0; }

  // Appends the echo of ObjectiveCCodeLines as Pascal line comments: each
  // line with "//" after its leading spaces.
  void CommentObjectiveCCodeLinesToODCodeLines(LineList& AODCodeLines) const;
  void CommentObjectiveCCodeLinesToODCodeLines(LineSink& ASink) const;

  // What "instancetype" stands for when a type is translated on this element's
  // behalf: the type itself, unless the element is a method of an interface.
  std::string InstancetypeName(const std::string& AType) const override { return AType; }

  TOCElementStruct* Owner = nullptr;  // back reference, not owned
  TextLines ObjectiveCCodeLines;
  LineList ODCodeLines;
  LineList NoteLines;
  LineList PreDatatypeDeclareStringList;

 protected:
  // Whether the parsed lines give a layout to write.
  virtual bool HasLayout() const { return false; }
  // The element's Pascal lines.
  virtual void WriteLayout(LineSink& /*ASink*/) const {}
  // Called once the layout is in ODCodeLines: sets the fields that describe it.
  virtual void Generated() {}
  // A new parse generates again.
  void ForgetGenerated() { generated_ = false; }

  // The base block parse for lines the caller gives up: they move into
  // ObjectiveCCodeLines instead of being copied.
  void MoveInObjectiveCCodeLines(TextLines&& AObjectiveCCodeLines, LineRetention ARetention);
  // Line AIndex of ObjectiveCCodeLines with the availability macros cut out,
  // as a block parse reads it; a changed line is made in ACut.
  std::string_view CutCodeLine(int AIndex, std::string& ACut) const;
  // JoinCodeParts of the first ACount lines of ObjectiveCCodeLines, read as
  // CutCodeLine reads them.
  std::string JoinCutCodeParts(int ACount) const;
  // The base block parse of a block that walks its member lines itself: it
  // clears and cuts the availability macros out of the lines (the cut lines
  // go into ACut), keeping the block's copy and notes as ARetention keeps
  // them.
  void ParseWalkedText(const TextLines& AText, LineRetention ARetention, std::unordered_map<int, std::string>& ACut);
  // Cuts the availability macros out of every line of ALines, handing each
  // changed line to AOnCut(index, line); the notes go where ARetention keeps
  // them.
  template <typename Lines, typename OnCut>
  void CutBlockMacros(const Lines& ALines, LineRetention ARetention, OnCut&& AOnCut) {
    std::string cut;
    for (int i = 0; i < ALines.Count(); ++i) {
      std::string note;
      if (CutAvailabilityMacros(ALines[i], cut, note)) AOnCut(i, std::move(cut));
      ARetention.AddNote(NoteLines, std::move(note));
    }
  }

 private:
  bool generated_ = false;  // ODCodeLines hold the layout of the last parse
};

using ElementList = std::vector<std::unique_ptr<TOCElementStruct>>;

// Base of every element that starts from a single declaration line.
class TOCCodeLineElementStruct : public TOCElementStruct {
 public:
  using TOCElementStruct::TOCElementStruct;

  // Empties Note, ODCodeLine and OCCodeLine only: the line lists stay, so a
  // second line fed to the same element adds to its echo.
  void Clear() override;
  // Clear, remember the line and append it to ObjectiveCCodeLines.
  void ParseOCCodeLine(std::string ACodeLine) override;
  // That base line parse; returns the stored line, stored as Retention
  // keeps it, valid until the element changes.
  std::string_view StoreOCCodeLine(std::string ACodeLine);
  std::string Note;
  std::string OCCodeLine;
  std::string ODCodeLine;
  LineRetention Retention = LineRetention::Everything();

 protected:
  // Which copy of the parsed line the element's generation reads.
  virtual ReadLine GenerationReads() const { return ReadLine::Both; }
  // ODCodeLine: the comma text of the generated lines.
  void Generated() override;
};

// Base of a declaration spread over a block that is echoed whole (an
// enumeration, a struct, a C function): however the block comes, it is kept
// as the echo and read back from there.
class TOCEchoedBlockStruct : public TOCCodeLineElementStruct {
 public:
  using TOCCodeLineElementStruct::TOCCodeLineElementStruct;

  void ParseObjectiveCCodeLines(LineList& AObjectiveCCodeLines) override;
  // The text moves in as the echo, without a copy.
  void TakeText(TextLines&& AText, LineRetention ARetention) override;

 protected:
  // Reads the declaration from ObjectiveCCodeLines, availability macros cut
  // out.
  virtual void ReadBlock() = 0;
};

// The lines joined by "," with no quoting: a plain generated mark.
std::string JoinedByComma(const LineList& ALines);

// The code parts of a block's lines (comments cut off), each preceded by a
// space: how a declaration spread over several lines is read as one.
std::string JoinCodeParts(const LineList& ALines);

// Owner's pre-declaration list when the element has an owner, else its own.
LineList& PreDeclarationTarget(TOCElementStruct& AOCElementStruct);

}  // namespace korvane
