#include "elements/TOCStructStruct.h"

#include "elements/BracedHead.h"
#include "elements/TOCVariableStruct.h"
#include "lineservices/ConversionState.h"
#include "lineservices/LineClassification.h"
#include "lineservices/TextPrimitives.h"

namespace korvane {

namespace {

// Reads a leading word off AText, and the blanks after it.
std::string_view TakeWord(std::string_view& AText) {
  std::size_t end = 0;
  while (end < AText.size() && static_cast<unsigned char>(AText[end]) > ' ' && AText[end] != '{' &&
         AText[end] != '*' && AText[end] != ';') {
    ++end;
  }
  const std::string_view word = AText.substr(0, end);
  AText = TrimView(AText.substr(end));
  return word;
}

// The tag of "[typedef] struct Tag ...": what follows "struct" when it is a
// name; AText is left at what follows the tag.
std::string_view StructTag(std::string_view& AText) {
  std::string_view word = TakeWord(AText);
  if (word == "typedef") word = TakeWord(AText);
  if (word != "struct") return {};
  const std::string_view tag = TakeWord(AText);
  return IsIdentifier(tag) ? tag : std::string_view();
}

// "typedef struct Tag Name;" names the tag Name, "typedef struct Tag *Name;"
// a pointer to it, which Pascal holds as an untyped pointer.
void ReadStructAlias(std::string_view ACode, TOCStructStruct& AStruct) {
  const int semicolon = Pos(";", ACode);
  if (!StartsWith(ACode, "typedef") || !TrimView(CopyView(ACode, semicolon + 1)).empty()) return;
  std::string_view rest = CopyView(ACode, 1, semicolon - 1);
  const std::string_view tag = StructTag(rest);
  const bool pointer = StartsWith(rest, "*");
  while (StartsWith(rest, "*")) rest = TrimView(rest.substr(1));
  if (tag.empty() || !IsIdentifier(rest)) return;
  AStruct.StructTypeName = rest;
  AStruct.StructAliasOf = pointer ? std::string("Pointer") : std::string(tag);
  AStruct.StructValueList.Clear();
}

}  // namespace

void ExtractOCStruct(std::string ACodeLine, TOCStructStruct& AOCStructStruct) {
  TOCStructStruct& e = AOCStructStruct;
  const std::string_view codeLine = e.StoreOCCodeLine(std::move(ACodeLine));

  const std::string t = RemoveNote(TrimView(codeLine), e.Note);
  if (t.empty()) return;

  if (std::string values; ReadBracedHead(t, e.StructHasEnd, e.StructTypeName, values)) {
    e.StructValueList.Add(std::move(values));
  }
  if (!e.StructHasEnd) {
    // The head of a block: the record takes the tag's name unless a typedef
    // names it after the "}".
    std::string_view head = t;
    e.StructTypeName = StructTag(head);
  } else if (!Contains(t, "{")) {
    ReadStructAlias(t, e);
  }
}

void TOCStructStruct::Clear() {
  TOCCodeLineElementStruct::Clear();
  StructTypeName.clear();
  StructAliasOf.clear();
  StructValueList.Clear();
  Fields.clear();
}

void TOCStructStruct::ParseOCCodeLine(std::string ACodeLine) { ExtractOCStruct(std::move(ACodeLine), *this); }

void TOCStructStruct::ReadBlock() {
  const int count = ObjectiveCCodeLines.Count();
  std::string cut;
  const std::string head = count == 0 ? std::string() : std::string(CutCodeLine(0, cut));
  ExtractOCStruct(head, *this);
  const std::string tag = StructHasEnd ? std::string() : StructTypeName;

  for (int i = 1; i < count; ++i) {
    const std::string_view line = CutCodeLine(i, cut);
    const std::string_view code = RemoveNoteOnlyView(line);
    if (!Contains(code, "}")) {
      StructValueList.Add(line);
      continue;
    }
    StructTypeName = ClosingLineName(code);
  }
  // After the "}" of "struct Tag { ... } variable;" stands a variable, not the
  // type's name.
  const bool typedefHead = StartsWith(TrimView(head), "typedef");
  if (!tag.empty() && (!typedefHead || StructTypeName.empty())) StructTypeName = tag;

  Fields.reserve(static_cast<std::size_t>(StructValueList.Count()));
  for (const std::string_view line : StructValueList) {
    TOCVariableStruct member;
    member.ParseOCCodeLine(std::string(line));
    if (member.VariableName.empty()) continue;
    Fields.push_back({std::move(member.VariableName), std::move(member.VariableDataType), std::move(member.Note)});
  }
}

void TOCStructStruct::WriteLayout(LineSink& ASink) const {
  CommentObjectiveCCodeLinesToODCodeLines(ASink);

  const std::string& n = StructTypeName;
  if (StructValueList.Empty()) {
    // A Pascal type cannot stand for itself: "typedef struct Tag Tag;" is
    // only echoed.
    if (!SameText(n, StructAliasOf)) ASink.Add(n, "=", StructAliasOf, ";");
    return;
  }
  ASink.Add(n, "=record");
  // The fields' types are recorded with those met while parsing, wherever
  // the record is written.
  for (const Field& field : Fields) {
    WriteFieldLine(ASink, "\t", field.Name, field.DataType, field.Note, ParsedTypeNames());
  }
  ASink.Add("end;");
  ASink.Add("P", n, "=^", n, ";");
  ASink.Add(n, "Array=array of ", n, ";");
  ASink.Add("P", n, "Array=^", n, "Array;");
  for (int i = 0; i < 4; ++i) ASink.Add("");
}

}  // namespace korvane
