// The process-wide conversion state: the type names met while converting, the
// reserved words, the library and unit-name settings of the last unit built,
// and the counter of unnamed enumerations.
#pragma once

#include <cstdint>
#include <string>

#include "lineservices/LineList.h"

namespace korvane {

inline constexpr char Const_Tab_Char = '\t';

struct TConversionState {
  LineList ParsedPointerDataTypes;  // "P" + type name, once per name
  LineList ParsedAllDataTypes;      // every translated type text, once
  LineList DelphiKeywords;          // reserved words repaired with "_"
  std::string StaticLibraryName;
  std::string UnitNamePrefix;
  std::string UnitNameBackfix;
  std::int32_t UnkownEnumIndex = 0;

  TConversionState();
  // Back to the values at program start.
  void Reset();
  // The settings of the unit being built, which the elements read while they
  // generate; they stay for later conversions.
  void SetUnitSettings(const std::string& AStaticLibName, const std::string& AUnitNamePrefix,
                       const std::string& AUnitNameSuffix);
};

// The one conversion state of the process. Conversions run one at a time.
TConversionState& ConversionState();

// Adds `name` to `list` unless an entry equal ignoring case is there.
void AddUnique(LineList& list, const std::string& name);

}  // namespace korvane
