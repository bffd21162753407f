#include "elements/ElementBase.h"

#include <array>
#include <string_view>

#include "lineservices/LineClassification.h"
#include "lineservices/TextPrimitives.h"

namespace korvane {

void TOCElementStruct::Clear() {
  ODCodeLines.Clear();
  ObjectiveCCodeLines.Clear();
  PreDatatypeDeclareStringList.Clear();
}

void TOCElementStruct::ParseOCCodeLine(const std::string& /*ACodeLine*/) {}

void TOCElementStruct::ParseObjectiveCCodeLines(LineList& AObjectiveCCodeLines) {
  static constexpr std::array<std::string_view, 3> kCutMacros = {
      "API_AVAILABLE", "API_UNAVAILABLE", "NS_SWIFT_NAME"};

  Clear();
  ObjectiveCCodeLines.Assign(AObjectiveCCodeLines);
  const int count = AObjectiveCCodeLines.Count();
  for (int i = 0; i < count; ++i) {
    // Most lines hold none of the macros: they are only read, not copied.
    const std::string& original = AObjectiveCCodeLines[i];
    std::string note;
    std::string line;
    const std::string* current = &original;
    for (const auto macro : kCutMacros) {
      const int start = Pos(macro, *current);
      if (start == 0) continue;
      const int end = GetOuterestEndSign(*current, start);
      if (end == -1) continue;
      note.append("//").append(CopyView(*current, start, end - start + 1));
      std::string cut;
      cut.reserve(current->size());
      cut.append(CopyView(*current, 1, start - 1)).append(CopyView(*current, end + 1));
      line = std::move(cut);
      current = &line;
    }
    if (Contains(*current, "NS_UNAVAILABLE")) {
      line = AnsiReplaceStr(*current, "NS_UNAVAILABLE", "{NS_UNAVAILABLE}");
      current = &line;
    }
    if (current != &original) AObjectiveCCodeLines.Set(i, std::move(line));
    NoteLines.Add(std::move(note));
  }
}

LineList& TOCElementStruct::GenerateODCodeLines() { return ODCodeLines; }

std::string AddComment(const std::string& AStr) {
  const auto first = AStr.find_first_not_of(' ');
  if (first == std::string::npos) return AStr;
  std::string comment;
  comment.reserve(AStr.size() + 2);
  comment.append(AStr, 0, first).append("//").append(AStr, first);
  return comment;
}

void TOCElementStruct::CommentObjectiveCCodeLinesToODCodeLines(LineList& AODCodeLines) const {
  for (const auto& line : ObjectiveCCodeLines) AODCodeLines.Add(AddComment(line));
}

void TOCCodeLineElementStruct::Clear() {
  Note.clear();
  ODCodeLine.clear();
  OCCodeLine.clear();
}

void TOCCodeLineElementStruct::ParseOCCodeLine(const std::string& ACodeLine) {
  Clear();
  OCCodeLine = ACodeLine;
  ObjectiveCCodeLines.Add(ACodeLine);
}

std::string JoinedByComma(const LineList& ALines) {
  std::string joined;
  for (const auto& line : ALines) {
    if (&line != &*ALines.begin()) joined += ",";
    joined += line;
  }
  return joined;
}

std::string JoinCodeParts(const LineList& ALines) {
  std::string joined;
  for (const auto& line : ALines) joined.append(" ").append(RemoveNoteOnlyView(line));
  return joined;
}

LineList& PreDeclarationTarget(TOCElementStruct& AOCElementStruct) {
  return AOCElementStruct.Owner ? AOCElementStruct.Owner->PreDatatypeDeclareStringList
                                : AOCElementStruct.PreDatatypeDeclareStringList;
}

}  // namespace korvane
