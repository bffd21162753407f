// Gathering C and Objective-C types while parsing, and translating them into
// Pascal types while generating.
#pragma once

#include <string>
#include <string_view>

#include "lineservices/TypeNames.h"

namespace korvane {

// Where a type met inside another one is declared. Block types are
// declarations of their own; the layer that declares things implements this.
class BlockTypeDeclarer {
 public:
  virtual ~BlockTypeDeclarer() = default;
  // Declares the block type "<return type> <declarator>" found at nesting
  // depth ADepth (1 for a block in a plain type) and returns the type name
  // its users write: empty when the declarator names no block.
  virtual std::string Declare(const std::string& ABlockType, int ADepth) const = 0;
};

// The one a type is translated for, as far as translation asks: what
// "instancetype" stands for.
class InstancetypeNamer {
 public:
  virtual ~InstancetypeNamer() = default;
  virtual std::string InstancetypeName(const std::string& AType) const = 0;
};

// Turns the angle brackets of a type ("NSArray<NSString *>") into braces, in place.
void BraceAngles(std::string& AType);

// Moves the tokens that continue a type (stars, angle-bracket arguments,
// nullability and Interface Builder markers, a block declarator) from the
// front of ATrimedCodeLine onto ADataType. A block declarator is only looked
// for when ABlockTypes is given, which declares it; ADepth is the nesting
// depth among block types of the type being read (0 outside any block).
// The view is moved forward over what is taken, so a caller that walks a long
// text takes type after type without copying the rest.
void GetDataType(std::string_view& ATrimedCodeLine, std::string& ADataType);
void GetDataType(std::string_view& ATrimedCodeLine, std::string& ADataType,
                 const BlockTypeDeclarer& ABlockTypes, int ADepth = 0);

// The Pascal type for a C or Objective-C type; records the type names it
// meets, invented pointer types among them, in ANames. Owner matters for
// method return types only.
std::string ConvertOCTypeToODType(const std::string& AOCDataType, const InstancetypeNamer* Owner,
                                  const TypeNames& ANames);

// The Pascal type a typedef aliases: a pointer stays an (untyped) pointer,
// any other type is translated as everywhere.
std::string ConvertTypedefTargetType(const std::string& AOCDataType, const TypeNames& ANames);

}  // namespace korvane
