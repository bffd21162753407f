// Bracket matching, type unwrapping, name repairs and GUID texts.
#pragma once

#include <string>
#include <string_view>

namespace korvane {

class TOCElementStruct;

// Position of the bracket that closes the first ABracketBegin at or after
// APosStartIndex; -1 when there is none.
int FindBracketPairEnd(char ABracketBegin, char ABracketEnd, std::string_view ACodeLine,
                       int APosStartIndex);

// Unwraps a parenthesised type; an inline block type becomes a named block
// type declared in the pre-declaration list of the element (or its owner).
std::string RemoveAndFixBracketPair(std::string_view ADataType, TOCElementStruct& AOCElementStruct);

// "_" + AName when AName is a reserved word, else AName.
std::string FixDelphiKeywordName(std::string_view AName);

// Moves a "*" written against the name onto the type.
void FixPointerName(std::string& AName, std::string& ADataType);

// A new GUID in registry form: "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}".
std::string CreateGUIDStr();

}  // namespace korvane
