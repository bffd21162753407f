// Block types met while an element reads its types: each becomes a
// TCEventStruct whose declaration precedes the element's users.
#pragma once

#include <string>
#include <string_view>

#include "elements/ElementBase.h"
#include "lineservices/TypeTranslation.h"

namespace korvane {

// Declares block types in the pre-declaration list of AElement's owner, or of
// AElement; without an element the type is only named.
class ElementBlockTypes final : public BlockTypeDeclarer {
 public:
  explicit ElementBlockTypes(TOCElementStruct* AElement) : element_(AElement) {}
  std::string Declare(const std::string& ABlockType, int ADepth) const override;

 private:
  TOCElementStruct* element_;
};

// Unwraps a parenthesised type; an inline block type becomes a named block
// type declared in the pre-declaration list of the element (or its owner).
std::string RemoveAndFixBracketPair(std::string_view ADataType, TOCElementStruct& AOCElementStruct);

}  // namespace korvane
