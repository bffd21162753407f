/*
 * Parses the head line of an "@protocol" block into the protocol's name, the adopted protocols
 * between angle brackets, and whether a ";" ends it on that line. ParseOCCodeLine hands the line
 * to ExtractOCProtocolName, and Clear resets these fields along with the base state.
 */
#include "elements/TOCProtocolNameStruct.h"

#include "lineservices/LineClassification.h"
#include "lineservices/TextPrimitives.h"

namespace korvane {

void ExtractOCProtocolName(std::string ACodeLine, TOCProtocolNameStruct& AOCProtocolNameStruct) {
  TOCProtocolNameStruct& e = AOCProtocolNameStruct;
  const std::string_view codeLine = e.StoreOCCodeLine(std::move(ACodeLine));

  std::string_view t = RemoveNoteView(TrimView(codeLine), e.Note);
  if (t.empty()) return;
  t = TrimView(Utf8DropFront(t, 9));  // after "@protocol"

  const int end = Pos(";", t);
  e.ProtocolHasEnd = end > 0;
  // Pos counts from 1 and gives 0 when the text is absent. For "Foo <Bar>;", open is 5, so the
  // name is "Foo". The rest is "Bar>;", close is 4, and the adopted list is "Bar".
  if (const int open = Pos("<", t); open > 0) {
    e.ProtocolName = Trim(CopyView(t, 1, open - 1));
    t = TrimView(CopyView(t, open + 1));
    const int close = Pos(">", t);
    e.ProtocolImpleClassName = close > 0 ? Trim(CopyView(t, 1, close - 1)) : Trim(t);
  } else {
    e.ProtocolName = end > 0 ? Trim(CopyView(t, 1, end - 1)) : Trim(t);
  }
}

void TOCProtocolNameStruct::Clear() {
  TOCCodeLineElementStruct::Clear();
  ProtocolName.clear();
  ProtocolImpleClassName.clear();
  ProtocolHasPrivateMember = false;
  ProtocolHasEnd = false;
}

void TOCProtocolNameStruct::ParseOCCodeLine(std::string ACodeLine) { ExtractOCProtocolName(std::move(ACodeLine), *this); }

}  // namespace korvane
