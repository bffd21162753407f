// How a unit is named from its header file, and the library settings a
// header inside a framework bundle gets. The window and the command line both
// name units through these routines.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvane {

// The four texts a unit is built with (TOCHeaderFile::GetUnitCodeLines).
struct UnitSettings {
  std::string unitName;       // e.g. "Route_Extra"
  std::string staticLibName;  // the text written after "external", e.g. "{$I FrameworkDylibPath_Atlas.inc}"
  std::string prefix;         // e.g. "iOSApi."
  std::string suffix;         // e.g. "" or "_iOSApi"
};

// The window's settings at start: no unit name, prefix "iOSApi.", no suffix,
// library text "{$I FrameworkDylibPath_Unknow.inc}".
UnitSettings DefaultUnitSettings();

// The unit name of a header: its file name (after the last "/"), every "+"
// replaced by "_", a final ".h" (in any letter case) removed; a byte that is
// no part of a UTF-8 character becomes U+FFFD, as in the window.
// "dir/Route+Extra.h" gives "Route_Extra"; "Route.hpp" stays "Route.hpp".
std::string UnitNameFromHeaderPath(std::string_view path);

// The framework a header lies in: the path segment that ends right before
// the first ".framework" of the path (bytes that are not UTF-8 as U+FFFD).
// None when the path holds no ".framework".
// "/SDK/Atlas.framework/Headers/Route.h" gives "Atlas".
std::optional<std::string> FrameworkNameFromPath(std::string_view path);

// "FrameworkDylibPath_" + framework + ".inc": the include file's name.
std::string FrameworkIncFileName(std::string_view framework);
// "{$I FrameworkDylibPath_" + framework + ".inc}": the library text.
std::string FrameworkLibraryText(std::string_view framework);
// "'" + framework + ".framework\" + framework + "'": the include file's line.
std::string FrameworkIncContent(std::string_view framework);

// The unit file's name: prefix + unit name (with "+" as "_") + suffix + ".pas".
std::string UnitFileName(const UnitSettings& settings);

// Settings for converting the header at `path` as the window does right after
// loading it: the defaults, the unit name derived from the path and, for a
// header inside a framework, that framework's library text. An empty path
// (standard input) keeps the defaults.
UnitSettings UnitSettingsForHeader(std::string_view path);

}  // namespace korvane
