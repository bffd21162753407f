// The conversion modes of korvane-cli. Each mode mirrors one of the window's
// conversion buttons.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "frontend/DeclarationConversion.h"
#include "headerconversion/ConvertedHeader.h"
#include "lineservices/TextLines.h"

namespace korvane::cli {

enum class ModeKind {
  WholeHeader,        // the input as one header, elements one after the other
  WholeInputElement,  // one element gets the input's own lines as its block
  PerLineElement,     // a fresh element per input line
  Unit,               // the complete unit file
};

// What a conversion knows about the input beyond its lines: where it came
// from and the unit settings given on the command line (unset when not given).
struct ConversionRequest {
  std::optional<std::filesystem::path> path;  // unset for standard input
  std::optional<std::string> unitName;
  std::optional<std::string> unitNamePrefix;
  std::optional<std::string> unitNameSuffix;
  std::optional<std::string> staticLibraryName;
};

// Builds the unit for the input; may change the input lines, or use them up.
using UnitConverter = ConvertedHeader (*)(TextLines& AInput, const ConversionRequest& ARequest);

struct Mode {
  std::string_view name;
  ModeKind kind;
  NewElementFunction newElement = nullptr;  // the element kinds
  UnitConverter convertUnit = nullptr;  // the unit kind
};

// Every mode, in the order of the window's buttons.
std::span<const Mode> AllModes();
// The mode called AName, or nullptr.
const Mode* FindMode(std::string_view AName);
// The mode the program runs when none is asked for.
inline constexpr std::string_view DefaultModeName = "unit";

}  // namespace korvane::cli
