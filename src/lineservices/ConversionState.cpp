#include "lineservices/ConversionState.h"

namespace korvane {

TConversionState::TConversionState() { Reset(); }

void TConversionState::SetUnitSettings(const std::string& AStaticLibName, const std::string& AUnitNamePrefix,
                                       const std::string& AUnitNameSuffix) {
  StaticLibraryName = AStaticLibName;
  UnitNamePrefix = AUnitNamePrefix;
  UnitNameBackfix = AUnitNameSuffix;
}

void TConversionState::Reset() {
  ParsedPointerDataTypes.Clear();
  ParsedAllDataTypes.Clear();
  DelphiKeywords.SetCommaText(
      "type,class,interface,unit,implementation,property,function,procedure,begin,end,"
      "finalization,if,while,repeat,until,for,mod,div,const,array,to,message,object");
  StaticLibraryName = "{$I OrvikMapDylibName.inc}";
  UnitNamePrefix.clear();
  UnitNameBackfix = "_iOSApi";
  UnkownEnumIndex = 0;
}

TConversionState& ConversionState() {
  static TConversionState state;
  return state;
}

void AddUnique(LineList& list, const std::string& name) {
  if (list.IndexOf(name) < 0) list.Add(name);
}

}  // namespace korvane
