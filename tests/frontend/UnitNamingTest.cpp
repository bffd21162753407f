/*
 * Checks how a header path maps to a unit name, a framework name and the texts derived from that
 * framework name, and how the unit settings and unit file name follow from them. The cases cover
 * the .h extension in either case, + replaced by _, empty and extension-only names, bytes that are
 * not UTF-8, and the path separators each platform accepts.
 */
#include <gtest/gtest.h>

#include "frontend/UnitNaming.h"

namespace korvane {
namespace {

TEST(UnitNaming, UnitNameFromHeaderPath) {
  struct Case {
    std::string path;
    std::string name;
  };
  // Only .h in either case is stripped, so Route.hpp keeps its extension. A path that is just .h
  // gives an empty name, while h alone is kept.
  const Case cases[] = {
      {"/SDK/Atlas.framework/Headers/Route+Extra.h", "Route_Extra"},
      {"Route.H", "Route"},
      {"Route.hpp", "Route.hpp"},
      {"dir/Route", "Route"},
      {"a+b+c.h", "a_b_c"},
      {".h", ""},
      {"h", "h"},
      {"", ""},
      {"/x/Kart\xC3\xA9.h", "Kart\xC3\xA9"},
      {"/x/\xC3\xA9h", "\xC3\xA9h"},  // the last two characters are "éh", not ".h"
      // Bytes that are not UTF-8 (here Latin-1) become U+FFFD, as in the window.
      {"/x/Kart\xE9.h", "Kart\xEF\xBF\xBD"},
      {"/x/\xFF+\xC3.h", "\xEF\xBF\xBD_\xEF\xBF\xBD"},
#if defined(_WIN32)
      {"C:\\SDK\\Atlas.framework\\Headers\\Route.h", "Route"},
      {"C:\\x/y\\Route.h", "Route"},
#else
      {"dir/back\\slash.h", "back\\slash"},  // a letter of the name, not a separator
#endif
  };
  for (const auto& c : cases) EXPECT_EQ(UnitNameFromHeaderPath(c.path), c.name) << c.path;
}

// The first segment ending in .framework wins, so a nested framework yields the outer name B. A
// path with no such segment gives nullopt.
TEST(UnitNaming, FrameworkNameIsTheSegmentBeforeTheBundle) {
  EXPECT_EQ(FrameworkNameFromPath("/SDK/Atlas.framework/Headers/Route.h"), "Atlas");
  EXPECT_EQ(FrameworkNameFromPath("Atlas.framework/Headers/Route.h"), "Atlas");
  EXPECT_EQ(FrameworkNameFromPath("/a/B.framework/Frameworks/C.framework/H/x.h"), "B");
  EXPECT_EQ(FrameworkNameFromPath("/SDK/include/Route.h"), std::nullopt);
  EXPECT_EQ(FrameworkNameFromPath("/SDK/K\xE9.framework/Headers/Route.h"), "K\xEF\xBF\xBD");
#if defined(_WIN32)
  EXPECT_EQ(FrameworkNameFromPath("C:\\SDK\\Atlas.framework\\Headers\\Route.h"), "Atlas");
#endif
}

TEST(UnitNaming, FrameworkTexts) {
  EXPECT_EQ(FrameworkIncFileName("Atlas"), "FrameworkDylibPath_Atlas.inc");
  EXPECT_EQ(FrameworkLibraryText("Atlas"), "{$I FrameworkDylibPath_Atlas.inc}");
  EXPECT_EQ(FrameworkIncContent("Atlas"), "'Atlas.framework\\Atlas'");
}

TEST(UnitNaming, SettingsForHeader) {
  // With no framework, the library text falls back to FrameworkDylibPath_Unknow.inc and the prefix
  // defaults to iOSApi.
  const UnitSettings defaults = DefaultUnitSettings();
  EXPECT_EQ(defaults.unitName, "");
  EXPECT_EQ(defaults.staticLibName, "{$I FrameworkDylibPath_Unknow.inc}");
  EXPECT_EQ(defaults.prefix, "iOSApi.");
  EXPECT_EQ(defaults.suffix, "");

  const UnitSettings inFramework = UnitSettingsForHeader("/SDK/Atlas.framework/Headers/Route+Extra.h");
  EXPECT_EQ(inFramework.unitName, "Route_Extra");
  EXPECT_EQ(inFramework.staticLibName, "{$I FrameworkDylibPath_Atlas.inc}");
  EXPECT_EQ(UnitFileName(inFramework), "iOSApi.Route_Extra.pas");

  const UnitSettings plain = UnitSettingsForHeader("/src/Route.h");
  EXPECT_EQ(plain.unitName, "Route");
  EXPECT_EQ(plain.staticLibName, defaults.staticLibName);

  // An empty path gives no unit name and the default library text.
  const UnitSettings standardInput = UnitSettingsForHeader("");
  EXPECT_EQ(standardInput.unitName, "");
  EXPECT_EQ(standardInput.staticLibName, defaults.staticLibName);
}

TEST(UnitNaming, UnitFileNameUsesAffixesAndRepairsPlus) {
  // The prefix, name and suffix are joined, + becomes _, and .pas is appended without removing any
  // other extension.
  EXPECT_EQ(UnitFileName({"Route+Extra", "", "Demo.", "_iOSApi"}), "Demo.Route_Extra_iOSApi.pas");
  EXPECT_EQ(UnitFileName({"Route.hpp", "", "iOSApi.", ""}), "iOSApi.Route.hpp.pas");
}

}  // namespace
}  // namespace korvane
