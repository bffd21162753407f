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
#include "lineservices/TextPrimitives.h"

namespace korvane {

namespace {

template <typename Element>
StartedElement FedLine(std::string ALine, ParsedLines AKept) {
  auto element = std::make_unique<Element>();
  element->LinesKept = AKept;
  element->ParseOCCodeLine(std::move(ALine));
  return {std::move(element), BlockEnd::None};
}

StartedElement CFunction(std::string ALine) {
  auto element = std::make_unique<TCProcedureStruct>();
  element->ParseOCCodeLine(std::move(ALine));
  const BlockEnd blockEnd = element->AnsiCProcedureHasEnd ? BlockEnd::None : BlockEnd::CFunction;
  return {std::move(element), blockEnd};
}

StartedElement Enumeration(std::string ALine) {
  auto element = std::make_unique<TOCEnumStruct>();
  element->ParseOCCodeLine(std::move(ALine));
  const BlockEnd blockEnd = element->EnumHasEnd ? BlockEnd::None : BlockEnd::Enum;
  return {std::move(element), blockEnd};
}

StartedElement Struct(std::string ALine) {
  auto element = std::make_unique<TOCStructStruct>();
  element->ParseOCCodeLine(std::move(ALine));
  const BlockEnd blockEnd = element->StructHasEnd ? BlockEnd::None : BlockEnd::Struct;
  return {std::move(element), blockEnd};
}

// Interfaces and protocols: the head element reads the line; the block, when
// there is one, goes to the block element.
StartedElement ObjectiveCClass(std::string ALine) {
  auto element = std::make_unique<TOCClassStruct>();
  element->OCClassNameStruct.ParseOCCodeLine(std::move(ALine));
  const BlockEnd blockEnd = element->OCClassNameStruct.ClassHasEnd ? BlockEnd::None : BlockEnd::AtEnd;
  return {std::move(element), blockEnd};
}

StartedElement ObjectiveCProtocol(std::string ALine) {
  auto element = std::make_unique<TOCProtocolStruct>();
  element->OCProtocolNameStruct.ParseOCCodeLine(std::move(ALine));
  const BlockEnd blockEnd = element->OCProtocolNameStruct.ProtocolHasEnd ? BlockEnd::None : BlockEnd::AtEnd;
  return {std::move(element), blockEnd};
}

// A define continued on the next lines (a backslash at the end) gets them as
// its block.
StartedElement Define(std::string ALine, ParsedLines AKept) {
  const bool continued = EndsWithLineContinuation(ALine);
  StartedElement started = FedLine<TOCDefineStruct>(std::move(ALine), AKept);
  if (continued) started.blockEnd = BlockEnd::Continued;
  return started;
}

}  // namespace

StartedElement StartElement(TOCCodeLineBeginType AKind, std::string ALine, ParsedLines AKept) {
  if (IsLineMember(AKind)) return {LineMember(AKind, std::move(ALine), AKept), BlockEnd::None};
  switch (AKind) {
    case cltEnd:
      ALine.insert(0, "//");
      return FedLine<TOCNoteStruct>(std::move(ALine), AKept);
    case cltAnsiCProcedureBegin:
      return CFunction(std::move(ALine));
    case cltImport:
      return FedLine<TOCImportHeaderStruct>(std::move(ALine), AKept);
    case cltEnumBegin:
      return Enumeration(std::move(ALine));
    case cltStructBegin:
      return Struct(std::move(ALine));
    case cltTypedefBegin:
      return FedLine<TOCTypedefStruct>(std::move(ALine), AKept);
    case cltClassPreDeclare:
      return FedLine<TOCClassPreDeclareStruct>(std::move(ALine), AKept);
    case cltConst:
      return FedLine<TOCConstStruct>(std::move(ALine), AKept);
    case cltDefine:
      return Define(std::move(ALine), AKept);
    case cltClassBegin:
      return ObjectiveCClass(std::move(ALine));
    case cltProtocolBegin:
      return ObjectiveCProtocol(std::move(ALine));
    case cltProperty:
      return FedLine<TOCPropertyStruct>(std::move(ALine), AKept);
    case cltProcedure:
      return FedLine<TOCProcedureStruct>(std::move(ALine), AKept);
    default:  // comment blocks are gathered by the driver
      return FedLine<TOCNoneStruct>(std::move(ALine), AKept);
  }
}

bool MayOpenBlock(TOCCodeLineBeginType AKind) {
  switch (AKind) {
    case cltAnsiCProcedureBegin:
    case cltDefine:
    case cltEnumBegin:
    case cltStructBegin:
    case cltClassBegin:
    case cltProtocolBegin:
      return true;
    default:
      return false;
  }
}

}  // namespace korvane
