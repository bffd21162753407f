/*
 * Base element classes: each parse clears the element, keeps the block in ObjectiveCCodeLines and
 * passes every line through CutAvailabilityMacros, which collects the cut macros as notes and
 * yields the cut line. The copying parse writes the cut lines back into the caller's list; the
 * move-in parse keeps the lines unchanged and records only notes; the walked parse reports the cut
 * lines by index. Clear calls ForgetGenerated, so the next GenerateODCodeLines builds the layout
 * again, while WriteODCodeLines writes the same lines without changing the element.
 */
#include "elements/ElementBase.h"

#include <array>
#include <string_view>

#include "lineservices/LineClassification.h"
#include "lineservices/TextPrimitives.h"
#include "lineservices/TrailingMacros.h"

namespace korvane {

void TOCElementStruct::Clear() {
  ForgetGenerated();
  ODCodeLines.Clear();
  ObjectiveCCodeLines.Clear();
  PreDatatypeDeclareStringList.Clear();
}

void TOCElementStruct::ParseOCCodeLine(std::string /*ACodeLine*/) {}

namespace {

// True when the line may hold one of the macros a block parse cuts: each of
// them begins with "API_" or "NS_". Most lines have neither, and one scan for
// "_" settles that.
bool MayHoldCutMacro(std::string_view ALine) {
  // Each "_" is checked for "API" or "NS" just before it; in "API_AVAILABLE" the "_" sits at 3 and
  // the three bytes before it are "API".
  for (std::size_t at = ALine.find('_'); at != std::string_view::npos; at = ALine.find('_', at + 1)) {
    if (at >= 3 && ALine.substr(at - 3, 3) == "API") return true;
    if (at >= 2 && ALine.substr(at - 2, 2) == "NS") return true;
  }
  return false;
}

}  // namespace

bool CutAvailabilityMacros(std::string_view ALine, std::string& ACut, std::string& ANote) {
  static constexpr std::array<std::string_view, 3> kCutMacros = {
      "API_AVAILABLE", "API_UNAVAILABLE", "NS_SWIFT_NAME"};

  ANote.clear();
  // The line as cut so far: ALine until a cut, then ACut.
  std::string_view current = ALine;
  bool cutOnce = false;
  // After a cut, current views ACut, so each later macro is searched in the already cut line; the
  // cut string must be moved into ACut before current is pointed at it.
  const auto cutTo = [&](std::string ACutLine) {
    ACut = std::move(ACutLine);
    current = ACut;
    cutOnce = true;
  };
  const bool mayHoldCutMacro = MayHoldCutMacro(ALine);
  for (const auto macro : kCutMacros) {
    // Only the macro loop is skipped; the closing-line check below still runs on lines without
    // "_".
    if (!mayHoldCutMacro) break;
    const int start = Pos(macro, current);
    // A start of 0 is taken as not found, and the text before the macro is copied from 1 to start
    // - 1.
    if (start == 0) continue;
    const int end = GetOuterestEndSign(current, start);
    // Without a closing sign the macro stays in the line and gives no note.
    if (end == -1) continue;
    ANote.append("//").append(CopyView(current, start, end - start + 1));
    std::string cut;
    cut.reserve(current.size());
    cut.append(CopyView(current, 1, start - 1)).append(CopyView(current, end + 1));
    cutTo(std::move(cut));
  }
  // The closing line of an enumeration or struct: the macros after its name.
  if (StartsWith(TrimView(current), "}")) {
    // Trailing macros after a closing "}" are cut whether or not the line holds an "_".
    if (std::string cut = WithoutTrailingMacros(current, Declarator::Typed); cut != current) cutTo(std::move(cut));
  }
  if (mayHoldCutMacro && Contains(current, "NS_UNAVAILABLE")) {
    // NS_UNAVAILABLE is not removed but wrapped in braces, and it adds nothing to ANote.
    cutTo(AnsiReplaceStr(current, "NS_UNAVAILABLE", "{NS_UNAVAILABLE}"));
  }
  return cutOnce;
}

void TOCElementStruct::ParseObjectiveCCodeLines(LineList& AObjectiveCCodeLines) {
  Clear();
  ObjectiveCCodeLines = TextLines::Of(AObjectiveCCodeLines);
  const int count = AObjectiveCCodeLines.Count();
  // Clear keeps NoteLines, so every parse appends one note per line, empty for lines without
  // macros.
  if (NoteLines.Empty()) NoteLines.Reserve(static_cast<std::size_t>(count));
  std::string cut;
  for (int i = 0; i < count; ++i) {
    // Most lines hold none of the macros: they are only read, not copied.
    std::string note;
    // cut is reused across lines and moved out only when the line changed.
    if (CutAvailabilityMacros(AObjectiveCCodeLines[i], cut, note)) AObjectiveCCodeLines.Set(i, std::move(cut));
    NoteLines.Add(std::move(note));
  }
}

void TOCElementStruct::TakeText(TextLines&& AText, LineRetention /*ARetention*/) {
  LineList lines = AText.ToLineList();
  AText.Clear();
  ParseObjectiveCCodeLines(lines);
}

void TOCElementStruct::ParseWalkedText(const TextLines& AText, LineRetention ARetention,
                                       std::unordered_map<int, std::string>& ACut) {
  Clear();
  ARetention.CopyBlock(AText, ObjectiveCCodeLines);
  CutBlockMacros(AText, ARetention, [&](int AIndex, std::string&& ACutLine) { ACut.emplace(AIndex, std::move(ACutLine)); });
}

void TOCElementStruct::MoveInObjectiveCCodeLines(TextLines&& AObjectiveCCodeLines, LineRetention ARetention) {
  Clear();
  ObjectiveCCodeLines = std::move(AObjectiveCCodeLines);
  // The cuts only make the notes: the lines themselves stay as they are.
  std::string cut;
  // These lines are never rewritten; only the notes come from the cut, and ARetention decides
  // whether they are kept.
  for (const std::string_view line : ObjectiveCCodeLines) {
    std::string note;
    CutAvailabilityMacros(line, cut, note);
    ARetention.AddNote(NoteLines, std::move(note));
  }
}

std::string_view TOCElementStruct::CutCodeLine(int AIndex, std::string& ACut) const {
  const std::string_view line = ObjectiveCCodeLines[AIndex];
  std::string note;
  // ACut is returned only when the line changed; otherwise the view points into
  // ObjectiveCCodeLines, and the note is dropped.
  return CutAvailabilityMacros(line, ACut, note) ? ACut : line;
}

std::string TOCElementStruct::JoinCutCodeParts(int ACount) const {
  std::string joined;
  std::string cut;
  for (int i = 0; i < ACount; ++i) joined.append(" ").append(RemoveNoteOnlyView(CutCodeLine(i, cut)));
  return joined;
}

LineList& TOCElementStruct::GenerateODCodeLines() {
  if (generated_) {
    // A further call appends empty lines to the lines it already built and never rebuilds them.
    for (int i = 0; i < EmptyLinesPerFurtherCall(); ++i) ODCodeLines.Add("");
    return ODCodeLines;
  }
  // Without a layout generated_ stays false, so the lines are returned as they stand on every
  // call.
  if (!HasLayout()) return ODCodeLines;
  ODCodeLines.Clear();
  LineListSink sink(ODCodeLines);
  WriteLayout(sink);
  generated_ = true;
  Generated();
  return ODCodeLines;
}

void TOCElementStruct::WriteODCodeLines(LineSink& ASink) const {
  if (generated_ || !HasLayout()) {
    ASink.AddLines(ODCodeLines);
  } else {
    WriteLayout(ASink);
  }
}

void TOCElementStruct::CommentObjectiveCCodeLinesToODCodeLines(LineList& AODCodeLines) const {
  LineListSink sink(AODCodeLines);
  CommentObjectiveCCodeLinesToODCodeLines(sink);
}

void TOCElementStruct::CommentObjectiveCCodeLinesToODCodeLines(LineSink& ASink) const {
  for (const std::string_view line : ObjectiveCCodeLines) {
    const auto first = line.find_first_not_of(' ');
    // An empty or all-space line is echoed with no "//".
    if (first == std::string_view::npos) {
      ASink.Add(line);
    } else {
      ASink.Add(line.substr(0, first), "//", line.substr(first));
    }
  }
}

void TOCCodeLineElementStruct::Clear() {
  ForgetGenerated();
  Note.clear();
  ODCodeLine.clear();
  OCCodeLine.clear();
}

void TOCCodeLineElementStruct::ParseOCCodeLine(std::string ACodeLine) { StoreOCCodeLine(std::move(ACodeLine)); }

std::string_view TOCCodeLineElementStruct::StoreOCCodeLine(std::string ACodeLine) {
  Clear();
  return Retention.Store(std::move(ACodeLine), GenerationReads(), OCCodeLine, ObjectiveCCodeLines);
}

void TOCCodeLineElementStruct::Generated() { ODCodeLine = ODCodeLines.CommaText(); }

void TOCEchoedBlockStruct::ParseObjectiveCCodeLines(LineList& AObjectiveCCodeLines) {
  // The base parse runs first to fill ObjectiveCCodeLines, which ReadBlock reads; that copy is
  // taken before the cut, so it still holds the macros.
  TOCElementStruct::ParseObjectiveCCodeLines(AObjectiveCCodeLines);
  ReadBlock();
}

void TOCEchoedBlockStruct::TakeText(TextLines&& AText, LineRetention ARetention) {
  MoveInObjectiveCCodeLines(std::move(AText), ARetention);
  ReadBlock();
}

std::string JoinedByComma(const LineList& ALines) {
  std::string joined;
  for (const auto& line : ALines) {
    // Comparing addresses with the first element skips the leading comma: {"a","b"} gives "a,b",
    // and an empty list gives "".
    if (&line != &*ALines.begin()) joined += ",";
    joined += line;
  }
  return joined;
}

std::string JoinCodeParts(const LineList& ALines) {
  std::string joined;
  // Each part gets a leading space: {"a;","b"} gives " a; b".
  for (const auto& line : ALines) joined.append(" ").append(RemoveNoteOnlyView(line));
  return joined;
}

LineList& PreDeclarationTarget(TOCElementStruct& AOCElementStruct) {
  return AOCElementStruct.Owner ? AOCElementStruct.Owner->PreDatatypeDeclareStringList
                                : AOCElementStruct.PreDatatypeDeclareStringList;
}

}  // namespace korvane
