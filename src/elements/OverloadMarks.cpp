/*
 * Collects, for each method and property of a block that the chosen side declares, its Pascal name
 * in lower case together with a pointer to the flag that records whether it is overloaded. It then
 * counts the names and sets every flag from its count. A property adds its getter name and, when
 * it has a setter, its setter name, each with its own flag.
 */
#include "elements/OverloadMarks.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "elements/ElementKind.h"
#include "elements/TOCProcedureStruct.h"
#include "elements/TOCPropertyStruct.h"
#include "lineservices/TextPrimitives.h"

namespace korvane {

namespace {

// A method is an instance member for "-", a class member for "+" (and
// neither otherwise); a property is one or the other.
bool Declares(DeclaredMethods AWhich, bool AIsInstanceMember, bool AIsClassMember) {
  switch (AWhich) {
    case DeclaredMethods::Instance:
      return AIsInstanceMember;
    case DeclaredMethods::Class:
      return AIsClassMember;
    case DeclaredMethods::All:
      return true;
  }
  // Reached only for a value outside the three enumerators.
  return false;
}

}  // namespace

void MarkOverloads(const ElementList& AMembers, DeclaredMethods AWhich) {
  struct Declared {
    std::string key;  // the Pascal name in lower case
    bool* overloaded;
  };
  // Holds pointers to flags inside the members, valid while AMembers holds them; they are written
  // only in the second pass below.
  std::vector<Declared> declared;
  const auto declare = [&declared](const std::string& AName, bool& AOverloaded) {
    declared.push_back({LowerCase(AName), &AOverloaded});
  };
  // A member without a name declares nothing.
  for (const auto& member : AMembers) {
    if (auto* method = As<TOCProcedureStruct>(*member)) {
      const std::string& type = method->ProcedureType;
      if (!method->ProcedureName.empty() && Declares(AWhich, type == "-", type == "+")) {
        std::string name;
        method->AppendPascalName(name);
        declare(name, method->Overloaded);
      }
    } else if (auto* property = As<TOCPropertyStruct>(*member)) {
      const bool isClass = property->PropertyIsClass;
      if (!property->PropertyName.empty() && Declares(AWhich, !isClass, isClass)) {
        declare(property->GetterPascalName(), property->GetterOverloaded);
        if (property->HasSetter()) declare(property->SetterPascalName(), property->SetterOverloaded);
      }
    }
  }
  // The keys are views of strings owned by declared, which outlives the map; two entries that
  // lower to the same key, such as "Close" and "close", count 2 and are both marked, while a name
  // seen once is unmarked.
  std::unordered_map<std::string_view, int> counts;
  counts.reserve(declared.size());
  for (const Declared& name : declared) ++counts[name.key];
  for (const Declared& name : declared) *name.overloaded = counts[name.key] > 1;
}

}  // namespace korvane
