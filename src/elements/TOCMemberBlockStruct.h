// A block of a head line and member lines, "@interface" or "@protocol": both
// block parses walk its lines, once the availability macros are cut out of
// them, giving the head line to the head and every other line to a member.
#pragma once

#include "elements/BlockLines.h"
#include "elements/ElementBase.h"
#include "lineservices/LineClassification.h"

namespace korvane {

class TOCMemberBlockStruct : public TOCElementStruct {
 public:
  using TOCElementStruct::TOCElementStruct;

  // Frees the members.
  void Clear() override;
  void ParseObjectiveCCodeLines(LineList& AObjectiveCCodeLines) override;
  // The same walk over the text in place; the members copy their lines.
  // The block's own copy of its lines is kept as ARetention keeps it.
  void TakeText(TextLines&& AText, LineRetention ARetention) override;

  ElementList OCCodeLineElementStructList;

 protected:
  // The kind of the block's head line.
  virtual TOCCodeLineBeginType HeadKind() const = 0;
  // Reads the head line AIndex (and what belongs to it); AIndex ends on the
  // last line read.
  virtual void ReadHead(BlockLines& ALines, int& AIndex) = 0;
  // The owner of the block's methods and properties.
  virtual TOCElementStruct* MemberOwner() { return this; }
  // Called once every line is read.
  virtual void MembersRead() {}

 private:
  void WalkMembers(BlockLines& ALines);
};

}  // namespace korvane
