#include "elements/TOCDefineStruct.h"

#include "lineservices/LineClassification.h"
#include "lineservices/TextPrimitives.h"

namespace korvane {

namespace {

// A value that is one C or Objective-C string literal ("..." or @"...") as a
// Pascal string literal. Only a literal without backslashes is taken: its
// escapes would need Pascal character codes, so such a value stays as written.
bool PascalStringLiteral(std::string_view AValue, std::string& AResult) {
  if (StartsWith(AValue, "@")) AValue.remove_prefix(1);
  if (AValue.size() < 2 || AValue.front() != '"' || AValue.back() != '"') return false;
  const std::string_view text = AValue.substr(1, AValue.size() - 2);
  if (text.find_first_of("\\\"") != std::string_view::npos) return false;
  AResult = Concat("'", AnsiReplaceStr(text, "'", "''"), "'");
  return true;
}

}  // namespace

void ExtractOCDefine(std::string ACodeLine, TOCDefineStruct& AOCDefineStruct) {
  TOCDefineStruct& e = AOCDefineStruct;
  const std::string_view codeLine = e.StoreOCCodeLine(std::move(ACodeLine));

  std::string_view t = RemoveNoteView(TrimView(codeLine), e.Note);
  if (t.empty()) return;

  t = TrimView(Utf8DropFront(t, 7));  // after "#define"
  if (const int space = Pos(" ", t); space > 0) {
    e.DefineName = Trim(CopyView(t, 1, space - 1));
    t = TrimView(CopyView(t, space));
  }
  if (!PascalStringLiteral(t, e.DefineValue)) {
    if (const int open = Pos("(", t); open > 0) {
      t = TrimView(CopyView(t, open + 1));
      if (const int close = Pos(")", t); close > 0) t = TrimView(CopyView(t, 1, close - 1));
    }
    e.DefineValue = StartsWith(t, "0x") ? Concat("$", CopyView(t, 3)) : std::string(t);
  }
  e.Note.append(" //").append(codeLine);
}

void TOCDefineStruct::Clear() {
  TOCCodeLineElementStruct::Clear();
  DefineName.clear();
  DefineValue.clear();
  DefineIsContinued = false;
}

void TOCDefineStruct::ParseOCCodeLine(std::string ACodeLine) { ExtractOCDefine(std::move(ACodeLine), *this); }

void TOCDefineStruct::TakeText(TextLines&& AText, LineRetention /*ARetention*/) {
  Clear();
  ObjectiveCCodeLines = std::move(AText);
  DefineIsContinued = true;
}

void TOCDefineStruct::WriteLayout(LineSink& ASink) const {
  CommentObjectiveCCodeLinesToODCodeLines(ASink);
  if (!DefineIsContinued) ASink.Add(" const ", DefineName, "=", DefineValue, ";", Note);
}

}  // namespace korvane
