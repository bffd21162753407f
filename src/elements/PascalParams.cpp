/*
 * Builds Pascal parameter text onto a caller's string: each name goes through the keyword fix,
 * each C type through the type translation with the given names.
 */
#include "elements/PascalParams.h"

#include "lineservices/BracketNameHelpers.h"
#include "lineservices/TypeTranslation.h"

namespace korvane {

void AppendPascalParam(std::string& AText, std::string_view AName, const std::string& ADataType,
                       const TypeNames& ANames) {
  AText.append(FixDelphiKeywordName(AName)).append(":").append(ConvertOCTypeToODType(ADataType, nullptr, ANames));
}

void AppendPascalParamList(std::string& AText, const LineList& AParamNames, const LineList& AParamDataTypes,
                           const TypeNames& ANames) {
  // Names and types are read at the same index; an empty list appends nothing.
  for (int i = 0; i < AParamNames.Count(); ++i) {
    if (i > 0) AText += ";";
    AppendPascalParam(AText, AParamNames[i], AParamDataTypes[i], ANames);
  }
}

}  // namespace korvane
