/*
 * Keeps the settings and type lists that every conversion shares in one function-local static
 * instance, which Reset fills with defaults when it is built.
 */
#include "lineservices/ConversionState.h"

namespace korvane {

TConversionState::TConversionState() { Reset(); }

void TConversionState::SetUnitSettings(const std::string& AStaticLibName, const std::string& AUnitNamePrefix,
                                       const std::string& AUnitNameSuffix) {
  StaticLibraryName = AStaticLibName;
  UnitNamePrefix = AUnitNamePrefix;
  // The suffix is stored in UnitNameBackfix, which UnitBuilder::UnitHead reads.
  UnitNameBackfix = AUnitNameSuffix;
}

void TConversionState::Reset() {
  ParsedPointerDataTypes.Clear();
  ParsedAllDataTypes.Clear();
  // Every reserved word of the language; "message" is only a directive, but
  // names were always repaired for it.
  DelphiKeywords.SetCommaText(
      "and,array,as,asm,begin,case,class,const,constructor,destructor,div,do,downto,else,end,"
      "except,exports,file,finalization,finally,for,function,goto,if,implementation,in,inherited,"
      "initialization,inline,interface,is,label,library,mod,nil,not,object,of,or,packed,procedure,"
      "program,property,raise,record,repeat,resourcestring,set,shl,shr,string,then,threadvar,to,"
      "try,type,unit,until,uses,var,while,with,xor,message");
  // This library name stays in use until SetUnitSettings replaces it.
  StaticLibraryName = "{$I OrvikMapDylibName.inc}";
  UnitNamePrefix.clear();
  UnitNameBackfix = "_iOSApi";
  UnkownEnumIndex = 0;
}

TConversionState& ConversionState() {
  // There is one instance, built on the first call; its lists outlive each conversion unless they
  // are cleared.
  static TConversionState state;
  return state;
}

void AddUnique(LineList& list, const std::string& name) {
  // The lookup runs before each add, so a name already present, as IndexOf matches it, is not
  // added again.
  if (list.IndexOf(name) < 0) list.Add(name);
}

}  // namespace korvane
