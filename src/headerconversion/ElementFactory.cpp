#include "headerconversion/ElementFactory.h"

#include "elements/TCProcedureStruct.h"
#include "elements/TOCClassPreDeclareStruct.h"
#include "elements/TOCConstStruct.h"
#include "elements/TOCDefineStruct.h"
#include "elements/TOCEnumStruct.h"
#include "elements/TOCImportHeaderStruct.h"
#include "elements/TOCNoneStruct.h"
#include "elements/TOCNoteStruct.h"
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
    case cltNoteBegin:  // gathered by the driver
    case cltNone:
    case cltSpace:
    default:
      // Kinds whose elements are not built yet read as unrecognised lines.
      return FedLine<TOCNoneStruct>(ALine);
  }
}

}  // namespace korvane
