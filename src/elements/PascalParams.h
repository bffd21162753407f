// Pascal parameter lists, as C functions, block types and methods declare them.
#pragma once

#include <string>
#include <string_view>

#include "lineservices/LineList.h"
#include "lineservices/TypeNames.h"

namespace korvane {

// Appends one Pascal parameter "name:Type" (a reserved word as name gets "_").
void AppendPascalParam(std::string& AText, std::string_view AName, const std::string& ADataType,
                       const TypeNames& ANames);
// Appends the Pascal parameters "name:Type;name:Type" of a parameter list.
void AppendPascalParamList(std::string& AText, const LineList& AParamNames, const LineList& AParamDataTypes,
                           const TypeNames& ANames);

}  // namespace korvane
