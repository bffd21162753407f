/*
 * Reads a one-line typedef into the aliased type and the new name, then writes it as a Pascal
 * alias under a commented echo. Trailing macros are cut before parsing. A function-pointer
 * declarator becomes an alias of Pointer. Lines whose types cannot be read are still echoed
 * through the note.
 */
#include "elements/TOCTypedefStruct.h"

#include "elements/ElementBlockTypes.h"
#include "lineservices/KeywordTypes.h"
#include "lineservices/LineClassification.h"
#include "lineservices/TextPrimitives.h"
#include "lineservices/TrailingMacros.h"
#include "lineservices/TypeTranslation.h"

namespace korvane {

void ExtractOCTypedef(std::string ACodeLine, TOCTypedefStruct& AOCTypedefStruct) {
  TOCTypedefStruct& e = AOCTypedefStruct;
  const std::string_view codeLine = e.StoreOCCodeLine(std::move(ACodeLine));

  std::string_view t = RemoveNoteView(TrimView(codeLine), e.Note);
  // The echo is built into the note before the empty check, so even a line holding only a comment
  // keeps its header text.
  e.Note = Concat("//", codeLine, "\r\n", e.Note);
  if (t.empty()) return;
  e.HasCode = StartsWith(t, "typedef");
  std::string room;
  // The stripped text lives in room, which stays in scope as long as t views it.
  if (e.HasCode && CutTrailingMacros(t, Declarator::Typed, room)) t = room;

  t = TrimView(Utf8DropFront(t, 7));  // after "typedef"
  // For "typedef void(^Handler)(id);" the source type is "void", and t restarts at position 5, at
  // "(^Handler)(id);".
  if (StartsWith(t, "void(")) {
    // A block declarator written against its return type.
    e.SourceDataType = "void";
    t = TrimView(CopyView(t, 5));
  } else {
    const int space = TypeWordEnd(t);
    // With no type word, the source type stays empty; HasCode alone then keeps the line echoed.
    if (space == 0) return;
    e.SourceDataType = Copy(t, 1, space - 1);
    t = TrimView(CopyView(t, space + 1));
  }
  // A function pointer, "(*Name)(params)", makes no block type: Pascal
  // declares it as an untyped pointer.
  const std::string_view functionPointer = e.HasCode && StartsWith(t, "(*") ? t : std::string_view();
  GetDataType(t, e.SourceDataType, ElementBlockTypes(&e));
  if (e.SourceDataType.empty() && !functionPointer.empty()) {
    // Echoed in any case; declared when the declarator names it plainly.
    e.SourceDataType = "Pointer";
    // For "(*Callback)(int);" close is 11, and the 8 characters from position 3 give "Callback".
    const int close = Pos(")", functionPointer);
    const std::string name = Trim(CopyView(functionPointer, 3, close - 3));
    if (close > 3 && IsIdentifier(name)) e.DestDataType = name;
    return;
  }

  const int semicolon = Pos(";", t);
  // Requires at least one character before the ";", so a lone ";" names no type.
  if (semicolon > 1) {
    e.DestDataType = Trim(CopyView(t, 1, semicolon - 1));
    t = TrimView(CopyView(t, semicolon + 1));
    GetDataType(t, e.DestDataType, ElementBlockTypes(&e));
  }
}

void TOCTypedefStruct::Clear() {
  TOCCodeLineElementStruct::Clear();
  SourceDataType.clear();
  DestDataType.clear();
  HasCode = false;
}

void TOCTypedefStruct::ParseOCCodeLine(std::string ACodeLine) { ExtractOCTypedef(std::move(ACodeLine), *this); }

void TOCTypedefStruct::WriteLayout(LineSink& ASink) const {
  ASink.Add(Note);
  CommentObjectiveCCodeLinesToODCodeLines(ASink);
  if (!DestDataType.empty()) ASink.Add(DestDataType, "=", ConvertTypedefTargetType(SourceDataType, ASink.Names()), ";");
}

}  // namespace korvane
