#include "elements/ElementBlockTypes.h"

#include "elements/TCEventStruct.h"
#include "lineservices/TextPrimitives.h"

namespace korvane {

std::string ElementBlockTypes::Declare(const std::string& ABlockType, int ADepth) const {
  TCEventStruct block;
  ExtractCEvent(ABlockType, block, ADepth);
  const LineList& declaration = block.GenerateODCodeLines();
  if (element_) PreDeclarationTarget(*element_).AddStrings(declaration);
  std::string typeName;
  block.GetTypeName(typeName);
  return typeName;
}

std::string RemoveAndFixBracketPair(std::string_view ADataType, TOCElementStruct& AOCElementStruct) {
  // The first and last characters are the brackets, or whole characters in their place.
  const std::string_view inside = Utf8DropFront(ADataType, 1);
  std::string result(inside.substr(0, Utf8LastCharsOffset(inside, 1)));
  if (!Contains(ADataType, "(^")) return result;
  TCEventStruct block;
  ExtractCEvent(result, block);  // the block's line parse, without a copy of the line
  PreDeclarationTarget(AOCElementStruct).Add(block.GetODCodeLine(ParsedTypeNames()));
  block.GetTypeName(result);
  return result;
}

}  // namespace korvane
