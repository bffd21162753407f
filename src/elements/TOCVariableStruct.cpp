/*
 * Parses one member line such as "NSString *_caption;" into a C type and a field name, and writes
 * it as a Pascal "name:type;" line with the comment. WriteFieldLine is shared with struct records,
 * which pass the type names they gathered while parsing.
 */
#include "elements/TOCVariableStruct.h"

#include "elements/ElementBlockTypes.h"
#include "lineservices/KeywordTypes.h"
#include "lineservices/LineClassification.h"
#include "lineservices/TextPrimitives.h"
#include "lineservices/TypeTranslation.h"

namespace korvane {

void ExtractOCVariable(std::string ACodeLine, TOCVariableStruct& AOCVariableStruct) {
  TOCVariableStruct& e = AOCVariableStruct;
  const std::string_view codeLine = e.StoreOCCodeLine(std::move(ACodeLine));

  std::string_view t = RemoveNoteView(TrimView(codeLine), e.Note);
  if (t.empty()) return;

  // Only the first word (or C type of several words) is the type; GetDataType takes what still belongs to it.
  if (const int d = TypeWordEnd(t); d > 0) {
    e.VariableDataType = Trim(CopyView(t, 1, d - 1));
    t = TrimView(CopyView(t, d + 1));
    GetDataType(t, e.VariableDataType, ElementBlockTypes(&e));
  }

  // Without a ";" the name stays empty, and the line then has no layout. Stars are dropped, so
  // "*_caption" becomes "_caption".
  if (const int s = Pos(";", t); s > 0) e.VariableName = AnsiReplaceStr(TrimView(CopyView(t, 1, s - 1)), "*", "");
}

void TOCVariableStruct::Clear() {
  TOCCodeLineElementStruct::Clear();
  VariableName.clear();
  VariableDataType.clear();
}

void TOCVariableStruct::ParseOCCodeLine(std::string ACodeLine) { ExtractOCVariable(std::move(ACodeLine), *this); }

void TOCVariableStruct::WriteLayout(LineSink& ASink) const {
  CommentObjectiveCCodeLinesToODCodeLines(ASink);
  WriteFieldLine(ASink, "", VariableName, VariableDataType, Note, ASink.Names());
}

void WriteFieldLine(LineSink& ASink, std::string_view AIndent, std::string_view AName, const std::string& ADataType,
                    std::string_view ANote, const TypeNames& ANames) {
  // The C type is translated here, at write time, with the given type names.
  const std::string type = ConvertOCTypeToODType(ADataType, nullptr, ANames);
  ASink.Add(AIndent, AName, ":", type, ";", ANote);
}

}  // namespace korvane
