// Gathering C and Objective-C types while parsing, and translating them into
// Pascal types while generating.
#pragma once

#include <string>

namespace korvane {

class TOCElementStruct;

// Turns the angle brackets of a type ("NSArray<NSString *>") into braces, in place.
void BraceAngles(std::string& AType);

// Moves the tokens that continue a type (stars, angle-bracket arguments,
// nullability and Interface Builder markers, a block declarator) from the
// front of ATrimedCodeLine onto ADataType. A block declarator is only looked
// for when ANeedCheckIsEvent is true; its declaration goes to the
// pre-declaration list of AOCElementStruct's owner, or of AOCElementStruct.
// The view is moved forward over what is taken, so a caller that walks a long
// text takes type after type without copying the rest.
void GetDataType(std::string_view& ATrimedCodeLine, std::string& ADataType,
                 TOCElementStruct* AOCElementStruct, bool ANeedCheckIsEvent);

// The Pascal type for a C or Objective-C type; records invented pointer types
// in the conversion state. Owner matters for method return types only.
std::string ConvertOCTypeToODType(const std::string& AOCDataType, const TOCElementStruct* Owner);

// The Pascal type a typedef aliases: a pointer stays an (untyped) pointer,
// any other type is translated as everywhere.
std::string ConvertTypedefTargetType(const std::string& AOCDataType);

}  // namespace korvane
