// Line kinds and the routines that split comments off a line.
#pragma once

#include <string>
#include <string_view>

namespace korvane {

enum TOCCodeLineBeginType {
  cltNone,
  cltSpace,
  cltNote,
  cltNoUse,
  cltImport,
  cltEnumBegin,
  cltStructBegin,
  cltTypedefBegin,
  cltNoteBegin,
  cltClassPreDeclare,
  cltClassBegin,
  cltProtocolBegin,
  cltAnsiCProcedureBegin,
  cltConst,
  cltDefine,
  cltProperty,
  cltProcedure,
  cltEnd,
};

// The kind of a header line, judged by how it begins.
TOCCodeLineBeginType CheckOCCodeLineBeginType(std::string_view ACodeLine);

// A letter, digit or "_": a character of a C name.
bool IsNameChar(char c);

// A word of upper-case letters, digits and "_", the shape of a macro name.
bool IsUpperCaseWord(std::string_view AWord);

// An export macro such as FOUNDATION_EXPORT, UIKIT_EXTERN or GS_EXPORT: an
// upper-case word ending in EXPORT or EXTERN. The ending keeps out upper-case
// types (BOOL, SEL) and scope macros of inline definitions (GS_GEOM_SCOPE).
bool IsExportMacroWord(std::string_view AWord);

// The code part of a line; ANote receives the comment part.
std::string RemoveNote(std::string_view ACodeLine, std::string& ANote);
std::string RemoveNoteOnly(std::string_view ACodeLine);
// The same as views into ACodeLine, for callers that only inspect the code.
std::string_view RemoveNoteView(std::string_view ACodeLine, std::string& ANote);
std::string_view RemoveNoteOnlyView(std::string_view ACodeLine);

// Turns a "/*" comment into a line comment: "A = 1, /* a */" gives
// "A = 1, // /* a */".
std::string FixNote(std::string_view ACodeLine);

// Position of the ")" that brings the bracket depth, counted from
// AStartIndex, back to zero; -1 when there is none.
int GetOuterestEndSign(std::string_view ACodeLine, int AStartIndex);

}  // namespace korvane
