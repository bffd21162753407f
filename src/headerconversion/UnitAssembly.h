// Converting a header straight to its output, element by element, without
// keeping the header's model.
#pragma once

#include <string>

#include "headerconversion/ConvertedHeader.h"
#include "lineservices/TextLines.h"

namespace korvane {

// The unit TOCHeaderFile::GetUnitCodeLines builds for these lines, made
// element by element without keeping the header's model: each element, and
// is freed once its parts of the unit are laid out, so memory stays near
// the size of the unit and the header. Hand the lines over with std::move
// where they are not needed afterwards. A declaration that cannot be read
// is echoed in the unit and listed in the result (TOCHeaderFile::UnconvertedLines).
ConvertedHeader ConvertHeaderToUnit(TextLines ALines, const std::string& AUnitName,
                                    const std::string& AStaticLibName, const std::string& AUnitNamePrefix,
                                    const std::string& AUnitNameSuffix);

// What TOCHeaderFile::GenerateODCodeLines gives for these lines (an empty
// line, then every element's lines), made the same way.
ConvertedHeader ConvertHeaderToElementLines(TextLines ALines);

}  // namespace korvane
