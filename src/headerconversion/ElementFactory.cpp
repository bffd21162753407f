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
StartedElement FedLine(std::string ALine, LineRetention ARetention) {
  auto element = std::make_unique<Element>();
  element->Retention = ARetention;
  element->ParseOCCodeLine(std::move(ALine));
  return {std::move(element), BlockEnd::None};
}

// The part of an element that reads a head line which may open a block: the
// element itself, or the head element of an interface or protocol (the
// block, when there is one, goes to the block element).
template <typename Element>
Element& Itself(Element& AElement) {
  return AElement;
}
TOCClassNameStruct& ClassHead(TOCClassStruct& AClass) { return AClass.OCClassNameStruct; }
TOCProtocolNameStruct& ProtocolHead(TOCProtocolStruct& AProtocol) {
  return AProtocol.OCProtocolNameStruct;
}

// An element whose head line, read by AHeadOf, closes the declaration when
// AHasEnd is set; otherwise the block up to ABlockEnd follows.
template <typename Element, typename Head>
StartedElement Opening(std::string ALine, Head& (*AHeadOf)(Element&), bool Head::*AHasEnd,
                       BlockEnd ABlockEnd) {
  auto element = std::make_unique<Element>();
  Head& head = AHeadOf(*element);
  head.ParseOCCodeLine(std::move(ALine));
  const BlockEnd blockEnd = head.*AHasEnd ? BlockEnd::None : ABlockEnd;
  return {std::move(element), blockEnd};
}

// A define continued on the next lines (a backslash at the end) gets them as
// its block.
StartedElement Define(std::string ALine, LineRetention ARetention) {
  const bool continued = EndsWithLineContinuation(ALine);
  StartedElement started = FedLine<TOCDefineStruct>(std::move(ALine), ARetention);
  if (continued) started.blockEnd = BlockEnd::Continued;
  return started;
}

}  // namespace

StartedElement StartElement(TOCCodeLineBeginType AKind, std::string ALine, LineRetention ARetention) {
  if (IsLineMember(AKind)) return {LineMember(AKind, std::move(ALine), ARetention), BlockEnd::None};
  switch (AKind) {
    case cltEnd:
      ALine.insert(0, "//");
      return FedLine<TOCNoteStruct>(std::move(ALine), ARetention);
    case cltAnsiCProcedureBegin:
      return Opening(std::move(ALine), Itself<TCProcedureStruct>,
                     &TCProcedureStruct::AnsiCProcedureHasEnd, BlockEnd::CFunction);
    case cltImport:
      return FedLine<TOCImportHeaderStruct>(std::move(ALine), ARetention);
    case cltEnumBegin:
      return Opening(std::move(ALine), Itself<TOCEnumStruct>, &TOCEnumStruct::EnumHasEnd,
                     BlockEnd::Enum);
    case cltStructBegin:
      return Opening(std::move(ALine), Itself<TOCStructStruct>, &TOCStructStruct::StructHasEnd,
                     BlockEnd::Struct);
    case cltTypedefBegin:
      return FedLine<TOCTypedefStruct>(std::move(ALine), ARetention);
    case cltClassPreDeclare:
      return FedLine<TOCClassPreDeclareStruct>(std::move(ALine), ARetention);
    case cltConst:
      return FedLine<TOCConstStruct>(std::move(ALine), ARetention);
    case cltDefine:
      return Define(std::move(ALine), ARetention);
    case cltClassBegin:
      return Opening(std::move(ALine), ClassHead, &TOCClassNameStruct::ClassHasEnd,
                     BlockEnd::AtEnd);
    case cltProtocolBegin:
      return Opening(std::move(ALine), ProtocolHead, &TOCProtocolNameStruct::ProtocolHasEnd,
                     BlockEnd::AtEnd);
    case cltProperty:
      return FedLine<TOCPropertyStruct>(std::move(ALine), ARetention);
    case cltProcedure:
      return FedLine<TOCProcedureStruct>(std::move(ALine), ARetention);
    default:  // comment blocks are gathered by the driver
      return FedLine<TOCNoneStruct>(std::move(ALine), ARetention);
  }
}

}  // namespace korvane
