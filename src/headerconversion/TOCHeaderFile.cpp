#include "headerconversion/TOCHeaderFile.h"

#include "elements/TOCNoteStruct.h"
#include "headerconversion/ElementFactory.h"
#include "lineservices/ConversionState.h"
#include "lineservices/LineClassification.h"
#include "lineservices/TextPrimitives.h"

namespace korvane {

namespace {

bool ClosesBlock(BlockEnd AEnd, const std::string& ALine) {
  switch (AEnd) {
    case BlockEnd::Enum:
      return Contains(RemoveNoteOnly(ALine), ";");
    case BlockEnd::Struct:
      return Contains(RemoveNoteOnly(ALine), "}");
    case BlockEnd::AtEnd:
      return StartsWith(Trim(ALine), "@end");
    case BlockEnd::CFunction:
      return Contains(ALine, ");") || Contains(ALine, "}");
    case BlockEnd::None:
      break;
  }
  return true;
}

}  // namespace

void TOCHeaderFile::Clear() {
  CodeLines.Clear();
  ODCodeLines.Clear();
  OCElementStructList.clear();
}

void TOCHeaderFile::ParseObjectiveCCodeLines(const LineList& AObjectiveCCodeLines) {
  TConversionState& state = ConversionState();
  state.ParsedAllDataTypes.Clear();
  state.ParsedPointerDataTypes.Clear();
  Clear();
  CodeLines.Assign(AObjectiveCCodeLines);

  // The gathering loops read one line past the end when the input ends inside
  // a block and take an empty line there, whatever list they were given. The
  // walk reads the copy in CodeLines rather than copying the input again.
  const std::vector<std::string>& lines = CodeLines.Lines();
  const int count = CodeLines.Count();
  static const std::string pastEnd;
  const auto lineAt = [&](int index) -> const std::string& {
    return index < count ? lines[static_cast<std::size_t>(index)] : pastEnd;
  };
  LineList block;
  int i = 0;
  while (i < count) {
    const std::string& line = lineAt(i);
    const TOCCodeLineBeginType kind = CheckOCCodeLineBeginType(line);
    if (kind == cltNoteBegin) {
      block.Clear();
      block.Add(AnsiReplaceStr(line, "/*", "{"));
      do {
        ++i;
        const std::string& next = lineAt(i);
        if (Contains(next, "*/")) {
          block.Add(AnsiReplaceStr(next, "*/", "}"));
          break;
        }
        block.Add(next);
      } while (i < count);
      auto note = std::make_unique<TOCNoteStruct>();
      note->ParseObjectiveCCodeLines(block);
      OCElementStructList.push_back(std::move(note));
    } else {
      StartedElement started = StartElement(kind, line);
      if (started.blockEnd != BlockEnd::None) {
        block.Clear();
        block.Add(line);
        do {
          ++i;
          block.Add(lineAt(i));
          if (ClosesBlock(started.blockEnd, lineAt(i))) break;
        } while (i < count);
        started.element->ParseObjectiveCCodeLines(block);
      }
      OCElementStructList.push_back(std::move(started.element));
    }
    ++i;
  }
}

LineList& TOCHeaderFile::GenerateODCodeLines() {
  if (!ODCodeLines.Empty()) return ODCodeLines;
  ODCodeLines.Add("");
  for (const auto& element : OCElementStructList) ODCodeLines.AddStrings(element->GenerateODCodeLines());
  return ODCodeLines;
}

}  // namespace korvane
