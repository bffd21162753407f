#include "headerconversion/ElementFactory.h"

#include "elements/TCProcedureStruct.h"
#include "elements/TOCNoneStruct.h"
#include "elements/TOCNoteStruct.h"

namespace korvane {

namespace {

template <typename Element>
StartedElement FedLine(const std::string& ALine) {
  auto element = std::make_unique<Element>();
  element->ParseOCCodeLine(ALine);
  return {std::move(element), BlockEnd::None};
}

StartedElement CFunction(const std::string& ALine) {
  auto element = std::make_unique<TCProcedureStruct>();
  element->ParseOCCodeLine(ALine);
  const BlockEnd blockEnd = element->AnsiCProcedureHasEnd ? BlockEnd::None : BlockEnd::CFunction;
  return {std::move(element), blockEnd};
}

}  // namespace

StartedElement StartElement(TOCCodeLineBeginType AKind, const std::string& ALine) {
  switch (AKind) {
    case cltNote:
      return FedLine<TOCNoteStruct>(ALine);
    case cltNoUse:
    case cltEnd:
      return FedLine<TOCNoteStruct>("//" + ALine);
    case cltAnsiCProcedureBegin:
      return CFunction(ALine);
    case cltNoteBegin:  // gathered by the driver
    case cltNone:
    case cltSpace:
    default:
      // Kinds whose elements are not built yet read as unrecognised lines.
      return FedLine<TOCNoneStruct>(ALine);
  }
}

}  // namespace korvane
