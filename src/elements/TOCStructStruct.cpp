#include "elements/TOCStructStruct.h"

#include "elements/BracedHead.h"
#include "elements/TOCVariableStruct.h"
#include "lineservices/ConversionState.h"
#include "lineservices/LineClassification.h"
#include "lineservices/TextPrimitives.h"

namespace korvane {

void ExtractOCStruct(std::string ACodeLine, TOCStructStruct& AOCStructStruct) {
  TOCStructStruct& e = AOCStructStruct;
  e.TOCCodeLineElementStruct::ParseOCCodeLine(std::move(ACodeLine));
  const std::string& codeLine = e.OCCodeLine;

  const std::string t = RemoveNote(TrimView(codeLine), e.Note);
  if (t.empty()) return;

  ReadBracedHead(t, e.StructHasEnd, e.StructTypeName, e.StructValueList);
}

void TOCStructStruct::Clear() {
  TOCCodeLineElementStruct::Clear();
  StructTypeName.clear();
  StructValueList.Clear();
  OCCodeLineElementStructList.clear();
}

void TOCStructStruct::ParseOCCodeLine(std::string ACodeLine) { ExtractOCStruct(std::move(ACodeLine), *this); }

void TOCStructStruct::ParseObjectiveCCodeLines(LineList& AObjectiveCCodeLines) {
  TOCElementStruct::ParseObjectiveCCodeLines(AObjectiveCCodeLines);
  const LineList& lines = AObjectiveCCodeLines;
  ExtractOCStruct(lines.Empty() ? std::string() : lines[0], *this);

  for (int i = 1; i < lines.Count(); ++i) {
    const std::string_view code = RemoveNoteOnlyView(lines[i]);
    if (!Contains(code, "}")) {
      StructValueList.Add(lines[i]);
      continue;
    }
    std::string name = Trim(CopyView(code, 1, Pos(";", code) - 1));
    if (const int brace = Pos("}", name); brace > 0) name = Trim(CopyView(name, brace + 1));
    StructTypeName = name;
  }

  for (const auto& line : StructValueList) {
    auto member = std::make_unique<TOCVariableStruct>();
    member->ParseOCCodeLine(line);
    OCCodeLineElementStructList.push_back(std::move(member));
  }
}

void TOCStructStruct::WriteDeclaration(LineSink& ASink) {
  CommentObjectiveCCodeLinesToODCodeLines(ASink);

  const std::string& n = StructTypeName;
  ASink.Add(n, "=record");
  for (const auto& member : OCCodeLineElementStructList) {
    const LineList& memberLines = member->GenerateODCodeLines();
    if (!memberLines.Empty()) ASink.Add("\t", memberLines[memberLines.Count() - 1]);
  }
  ASink.Add("end;");
  ASink.Add("P", n, "=^", n, ";");
  ASink.Add(n, "Array=array of ", n, ";");
  ASink.Add("P", n, "Array=^", n, "Array;");
  for (int i = 0; i < 4; ++i) ASink.Add("");
}

}  // namespace korvane
