/*
 * Walks a block's lines once. Each line whose kind matches the subclass's HeadKind goes to
 * ReadHead, every other line goes to AddMember, and MembersRead is called after the last line.
 */
#include "elements/TOCMemberBlockStruct.h"

#include "elements/MemberWalk.h"

namespace korvane {

void TOCMemberBlockStruct::Clear() {
  TOCElementStruct::Clear();
  OCCodeLineElementStructList.clear();
}

void TOCMemberBlockStruct::ParseObjectiveCCodeLines(LineList& AObjectiveCCodeLines) {
  TOCElementStruct::ParseObjectiveCCodeLines(AObjectiveCCodeLines);
  BlockLines lines(AObjectiveCCodeLines);
  WalkMembers(lines);
}

void TOCMemberBlockStruct::TakeText(TextLines&& AText, LineRetention ARetention) {
  CutLines cut;
  // ParseWalkedText fills cut before BlockLines wraps the text, so the walk sees the lines with
  // their cuts applied.
  ParseWalkedText(AText, ARetention, cut);
  BlockLines lines(AText, ARetention, &cut);
  WalkMembers(lines);
}

void TOCMemberBlockStruct::WalkMembers(BlockLines& ALines) {
  for (int i = 0; i < ALines.Count(); ++i) {
    const TOCCodeLineBeginType kind = CheckOCCodeLineBeginType(ALines[i]);
    if (kind == HeadKind()) {
      // ReadHead may advance i over lines it consumed; the loop's increment then resumes after
      // them.
      ReadHead(ALines, i);
      continue;
    }
    AddMember(ALines, i, kind, MemberOwner(), OCCodeLineElementStructList);
  }
  MembersRead();
}

}  // namespace korvane
