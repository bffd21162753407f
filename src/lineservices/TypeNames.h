// Where the type names met while translating types are recorded. Translation
// is handed a recorder instead of writing into fixed lists, so that each part
// of a unit can keep the names its lines met (the unit declares the pointer
// types ahead of every part, in the order a conversion meets them).
#pragma once

#include <string>

#include "lineservices/LineList.h"

namespace korvane {

class TypeNames {
 public:
  // Records into the two lists, each name once (compared ignoring case).
  TypeNames(LineList& APointers, LineList& AAll) : pointers_(&APointers), all_(&AAll) {}

  // An invented pointer type, "P" + a type name.
  void AddPointer(const std::string& AName) const;
  // A translated type text.
  void Add(const std::string& AName) const;
  // Every name another recorder's lists hold, in their order.
  void AddAll(const LineList& APointers, const LineList& AAll) const;

 private:
  LineList* pointers_;
  LineList* all_;
};

// The recorder of the conversion state's lists (ParsedPointerDataTypes and
// ParsedAllDataTypes): where types met while parsing are recorded, and
// where a caller that keeps no names of its own records.
TypeNames ParsedTypeNames();

// A pair of lists a recorder fills, kept by one part of a conversion.
struct TypeNameLists {
  LineList pointers;
  LineList all;
  TypeNames Recorder() { return {pointers, all}; }
};

}  // namespace korvane
