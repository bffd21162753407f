#include "headerconversion/ElementFactory.h"

#include "elements/MemberWalk.h"
#include "elements/TCProcedureStruct.h"
#include "elements/TOCClassPreDeclareStruct.h"
#include "elements/TOCClassStruct.h"
#include "elements/TOCConstStruct.h"
#include "elements/TOCDefineStruct.h"
#include "elements/TOCEnumStruct.h"
#include "elements/TOCImportHeaderStruct.h"
#include "elements/TOCNoneStruct.h"
#include "elements/TOCNoteStruct.h"
#include "elements/TOCProcedureStruct.h"
#include "elements/TOCPropertyStruct.h"
#include "elements/TOCProtocolStruct.h"
#include "elements/TOCStructStruct.h"
#include "elements/TOCTypedefStruct.h"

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

StartedElement Enumeration(const std::string& ALine) {
  auto element = std::make_unique<TOCEnumStruct>();
  element->ParseOCCodeLine(ALine);
  const BlockEnd blockEnd = element->EnumHasEnd ? BlockEnd::None : BlockEnd::Enum;
  return {std::move(element), blockEnd};
}

StartedElement Struct(const std::string& ALine) {
  auto element = std::make_unique<TOCStructStruct>();
  element->ParseOCCodeLine(ALine);
  const BlockEnd blockEnd = element->StructHasEnd ? BlockEnd::None : BlockEnd::Struct;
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
  if (auto member = LineMember(AKind, ALine)) return {std::move(member), BlockEnd::None};
  switch (AKind) {
    case cltEnd:
      return FedLine<TOCNoteStruct>("//" + ALine);
    case cltAnsiCProcedureBegin:
      return CFunction(ALine);
    case cltImport:
      return FedLine<TOCImportHeaderStruct>(ALine);
    case cltEnumBegin:
      return Enumeration(ALine);
    case cltStructBegin:
      return Struct(ALine);
    case cltTypedefBegin:
      return FedLine<TOCTypedefStruct>(ALine);
    case cltClassPreDeclare:
      return FedLine<TOCClassPreDeclareStruct>(ALine);
    case cltConst:
      return FedLine<TOCConstStruct>(ALine);
    case cltDefine:
      return FedLine<TOCDefineStruct>(ALine);
    case cltClassBegin:
      return ObjectiveCClass(ALine);
    case cltProtocolBegin:
      return ObjectiveCProtocol(ALine);
    case cltProperty:
      return FedLine<TOCPropertyStruct>(ALine);
    case cltProcedure:
      return FedLine<TOCProcedureStruct>(ALine);
    default:  // comment blocks are gathered by the driver
      return FedLine<TOCNoneStruct>(ALine);
  }
}

}  // namespace korvane
