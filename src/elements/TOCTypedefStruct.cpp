#include "elements/TOCTypedefStruct.h"

#include "lineservices/LineClassification.h"
#include "lineservices/TextPrimitives.h"
#include "lineservices/TypeTranslation.h"

namespace korvane {

void ExtractOCTypedef(std::string ACodeLine, TOCTypedefStruct& AOCTypedefStruct) {
  TOCTypedefStruct& e = AOCTypedefStruct;
  e.TOCCodeLineElementStruct::ParseOCCodeLine(std::move(ACodeLine));
  const std::string& codeLine = e.OCCodeLine;

  std::string_view t = RemoveNoteView(TrimView(codeLine), e.Note);
  e.Note = "//" + codeLine + "\r\n" + e.Note;
  if (t.empty()) return;

  t = TrimView(CopyView(t, 8));  // after "typedef"
  if (StartsWith(t, "void(")) {
    // A block declarator written against its return type.
    e.SourceDataType = "void";
    t = TrimView(CopyView(t, 5));
  } else {
    const int space = Pos(" ", t);
    if (space == 0) return;
    e.SourceDataType = Copy(t, 1, space - 1);
    t = TrimView(CopyView(t, space + 1));
  }
  GetDataType(t, e.SourceDataType, &e, true);

  const int semicolon = Pos(";", t);
  if (semicolon > 1) {
    e.DestDataType = Trim(CopyView(t, 1, semicolon - 1));
    t = TrimView(CopyView(t, semicolon + 1));
    GetDataType(t, e.DestDataType, &e, true);
  }
}

void TOCTypedefStruct::Clear() {
  TOCCodeLineElementStruct::Clear();
  SourceDataType.clear();
  DestDataType.clear();
}

void TOCTypedefStruct::ParseOCCodeLine(std::string ACodeLine) { ExtractOCTypedef(std::move(ACodeLine), *this); }

LineList& TOCTypedefStruct::GenerateODCodeLines() {
  if (!ODCodeLine.empty() || SourceDataType.empty()) return ODCodeLines;
  ODCodeLines.Clear();
  CommentObjectiveCCodeLinesToODCodeLines(ODCodeLines);
  if (!DestDataType.empty()) ODCodeLines.Add(DestDataType + "=" + SourceDataType + ";");
  ODCodeLine = ODCodeLines.CommaText();
  ODCodeLines.Insert(0, Note);
  return ODCodeLines;
}

}  // namespace korvane
