// Steps shared by the walks of interface and protocol blocks over their
// member lines. Each reads the block through its own operator[], so a walk
// that runs past the last line behaves as the given list does past its end.
// The lines a member stores are kept from the block (moved out of it when the
// walk's caller has given the block up).
#pragma once

#include <memory>
#include <string>

#include "elements/BlockLines.h"
#include "elements/ElementBase.h"
#include "elements/TOCProcedureStruct.h"
#include "lineservices/LineClassification.h"

namespace korvane {

// Whether a line of kind AKind becomes a comment or unrecognised-line member:
// cltNone, cltSpace, cltNote or cltNoUse.
bool IsLineMember(TOCCodeLineBeginType AKind);

// The member for a line of a kind IsLineMember accepts, keeping what ARetention keeps of it.
std::unique_ptr<TOCElementStruct> LineMember(TOCCodeLineBeginType AKind, std::string ALine, LineRetention ARetention);

// Gathers the "/*" comment that opens on line AIndex into one note member;
// AIndex ends on the comment's last line.
std::unique_ptr<TOCElementStruct> GatherBlockComment(BlockLines& ALines, int& AIndex);

// Feeds AMethod the line at AIndex and, when that line does not end the
// declaration, the following lines up to one holding ";"; AIndex ends on the
// method's last line.
void ParseMethodLines(BlockLines& ALines, int& AIndex, TOCProcedureStruct& AMethod);

// Adds the member that line AIndex of a block starts: a comment block, a
// property, a method (over as many lines as it takes) or a line that declares
// nothing, shown with the lines of that kind before it. AOwner becomes the owner of properties and methods. AIndex ends on
// the member's last line.
void AddMember(BlockLines& ALines, int& AIndex, TOCCodeLineBeginType AKind,
               TOCElementStruct* AOwner, ElementList& AMembers);

}  // namespace korvane
