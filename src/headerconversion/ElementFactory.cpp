#include "headerconversion/ElementFactory.h"

#include "elements/TCProcedureStruct.h"
#include "elements/TOCClassStruct.h"
#include "elements/TOCNoneStruct.h"
#include "elements/TOCNoteStruct.h"
#include "elements/TOCProcedureStruct.h"
#include "elements/TOCPropertyStruct.h"
#include "elements/TOCProtocolStruct.h"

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

// Interfaces and protocols: the head element reads the line; the block, when
// there is one, goes to the block element.
StartedElement ObjectiveCClass(const std::string& ALine) {
  auto element = std::make_unique<TOCClassStruct>();
  element->OCClassNameStruct.ParseOCCodeLine(ALine);
  const BlockEnd blockEnd = element->OCClassNameStruct.ClassHasEnd ? BlockEnd::None : BlockEnd::AtEnd;
  return {std::move(element), blockEnd};
}

StartedElement ObjectiveCProtocol(const std::string& ALine) {
  auto element = std::make_unique<TOCProtocolStruct>();
  element->OCProtocolNameStruct.ParseOCCodeLine(ALine);
  const BlockEnd blockEnd = element->OCProtocolNameStruct.ProtocolHasEnd ? BlockEnd::None : BlockEnd::AtEnd;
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
    case cltClassBegin:
      return ObjectiveCClass(ALine);
    case cltProtocolBegin:
      return ObjectiveCProtocol(ALine);
    case cltProperty:
      return FedLine<TOCPropertyStruct>(ALine);
    case cltProcedure:
      return FedLine<TOCProcedureStruct>(ALine);
    case cltNoteBegin:  // gathered by the driver
    case cltNone:
    case cltSpace:
    default:
      // Kinds whose elements are not built yet read as unrecognised lines.
      return FedLine<TOCNoneStruct>(ALine);
  }
}

}  // namespace korvane
