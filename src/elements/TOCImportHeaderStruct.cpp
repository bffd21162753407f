/*
 * Reads an "#import" line into a directory and a header name without its extension, then writes
 * the name as a uses-clause entry. A quoted import takes the conversion state's unit-name prefix
 * and suffix. An angle-bracket import is prefixed "iOSapi.", and "CLLocation" gives an empty line
 * instead.
 */
#include "elements/TOCImportHeaderStruct.h"

#include "lineservices/ConversionState.h"
#include "lineservices/LineClassification.h"
#include "lineservices/TextPrimitives.h"

namespace korvane {

namespace {

// The name between AOpen and the next AClose; T keeps what follows.
bool TakeDelimitedName(std::string_view& T, std::string_view AOpen, std::string_view AClose,
                       std::string& AName) {
  const int open = Pos(AOpen, T);
  // Returns false and leaves T untouched when AOpen is absent. When AClose is missing, T still
  // loses everything up to AOpen, AName keeps its value, and the result is true.
  if (open == 0) return false;
  T = TrimView(CopyView(T, open + 1));
  if (const int close = Pos(AClose, T); close > 0) {
    AName = Trim(CopyView(T, 1, close - 1));
    T = TrimView(CopyView(T, close + 1));
  }
  return true;
}

}  // namespace

void ExtractOCImportHeader(std::string ACodeLine, TOCImportHeaderStruct& AOCImportHeaderStruct) {
  TOCImportHeaderStruct& e = AOCImportHeaderStruct;
  const std::string_view codeLine = e.StoreOCCodeLine(std::move(ACodeLine));

  std::string_view t = RemoveNoteView(TrimView(codeLine), e.Note);
  if (t.empty()) return;
  t = TrimView(Utf8DropFront(t, 7));  // after "#import"

  // The quoted form is tried first and the angle form on what remains. When both appear, the angle
  // form sets the flag last.
  if (TakeDelimitedName(t, "\"", "\"", e.HeaderFileName)) e.IsCustomerHeaderFile = true;
  if (TakeDelimitedName(t, "<", ">", e.HeaderFileName)) e.IsCustomerHeaderFile = false;

  // "Foundation/NSString.h" gives DirectoryName "Foundation" and HeaderFileName "NSString.h".
  if (const auto slash = e.HeaderFileName.rfind('/'); slash != std::string::npos) {
    e.DirectoryName = e.HeaderFileName.substr(0, slash);
    e.HeaderFileName = e.HeaderFileName.substr(slash + 1);
  }
  // Drops the extension's last two characters, whatever they are.
  e.HeaderFileName = Trim(e.HeaderFileName);
  e.HeaderFileName.erase(Utf8LastCharsOffset(e.HeaderFileName, 2));
  // "NSString+Extra" becomes "NSString_Extra", since "+" cannot stand in a Pascal identifier.
  e.HeaderFileName = AnsiReplaceStr(e.HeaderFileName, "+", "_");
}

void TOCImportHeaderStruct::Clear() {
  TOCCodeLineElementStruct::Clear();
  DirectoryName.clear();
  HeaderFileName.clear();
  IsCustomerHeaderFile = false;
}

void TOCImportHeaderStruct::ParseOCCodeLine(std::string ACodeLine) {
  ExtractOCImportHeader(std::move(ACodeLine), *this);
}

void TOCImportHeaderStruct::WriteLayout(LineSink& ASink) const {
  IndentedSink indented(ASink);
  CommentObjectiveCCodeLinesToODCodeLines(indented);
  const TConversionState& state = ConversionState();
  // This header gets an empty line in place of a uses entry; its echo above is still written.
  if (HeaderFileName == "CLLocation") {
    indented.Add("");
  } else if (IsCustomerHeaderFile) {
    indented.Add(state.UnitNamePrefix, HeaderFileName, state.UnitNameBackfix, ",");
  } else {
    indented.Add("iOSapi.", HeaderFileName, ",");
  }
}

}  // namespace korvane
