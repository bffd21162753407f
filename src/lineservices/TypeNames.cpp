/*
 * Records names into the two lists a recorder points at; ParsedTypeNames points at the conversion
 * state's lists, so its records land there and not in a copy.
 */
#include "lineservices/TypeNames.h"

#include "lineservices/ConversionState.h"

namespace korvane {

void TypeNames::AddPointer(const std::string& AName) const { AddUnique(*pointers_, AName); }

void TypeNames::Add(const std::string& AName) const { AddUnique(*all_, AName); }

void TypeNames::AddAll(const LineList& APointers, const LineList& AAll) const {
  for (const auto& name : APointers) AddPointer(name);
  for (const auto& name : AAll) Add(name);
}

TypeNames ParsedTypeNames() {
  TConversionState& state = ConversionState();
  return {state.ParsedPointerDataTypes, state.ParsedAllDataTypes};
}

}  // namespace korvane
