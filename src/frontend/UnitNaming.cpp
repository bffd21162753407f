/*
 * Derives a unit's name, file name and library text from a header path; UnitSettingsForHeader
 * starts from the window's defaults, sets the unit name, and replaces the library text only when
 * the path runs through a framework bundle.
 */
#include "frontend/UnitNaming.h"

#include "lineservices/TextPrimitives.h"
#include "lineservices/Utf8Paths.h"

namespace korvane {

UnitSettings DefaultUnitSettings() {
  return {"", FrameworkLibraryText("Unknow"), "iOSApi.", ""};
}

std::string UnitNameFromHeaderPath(std::string_view path) {
  const auto slash = LastPathSeparator(path);
  // A file name that is not UTF-8 gives a unit name that is, as the window's
  // decoding of it does.
  std::string name = AnsiReplaceStr(
      WithInvalidUtf8Replaced(slash == std::string_view::npos ? path : path.substr(slash + 1)), "+", "_");
  // Taking the last two characters rather than bytes keeps the cut on a character boundary:
  // "Route.H" loses ".H", and a name ending in a multibyte character is never split.
  const std::size_t lastTwo = Utf8LastCharsOffset(name, 2);
  if (LowerCase(std::string_view(name).substr(lastTwo)) == ".h") name.erase(lastTwo);
  return name;
}

std::optional<std::string> FrameworkNameFromPath(std::string_view path) {
  const auto bundle = path.find(".framework");
  if (bundle == std::string_view::npos) return std::nullopt;
  const std::string_view before = path.substr(0, bundle);
  const auto slash = LastPathSeparator(before);
  // With no separator before ".framework" the whole prefix is the name: "Atlas.framework/Route.h"
  // gives "Atlas".
  return WithInvalidUtf8Replaced(slash == std::string_view::npos ? before : before.substr(slash + 1));
}

std::string FrameworkIncFileName(std::string_view framework) {
  return "FrameworkDylibPath_" + std::string(framework) + ".inc";
}

std::string FrameworkLibraryText(std::string_view framework) {
  return "{$I " + FrameworkIncFileName(framework) + "}";
}

std::string FrameworkIncContent(std::string_view framework) {
  const std::string name(framework);
  return "'" + name + ".framework\\" + name + "'";
}

std::string UnitFileName(const UnitSettings& settings) {
  // The "+" replacement is repeated, so a unit name that still holds "+" gives the same file name
  // as a derived one.
  return settings.prefix + AnsiReplaceStr(settings.unitName, "+", "_") + settings.suffix + ".pas";
}

UnitSettings UnitSettingsForHeader(std::string_view path) {
  UnitSettings settings = DefaultUnitSettings();
  if (path.empty()) return settings;
  settings.unitName = UnitNameFromHeaderPath(path);
  if (const auto framework = FrameworkNameFromPath(path)) {
    settings.staticLibName = FrameworkLibraryText(*framework);
  }
  return settings;
}

}  // namespace korvane
