/*
 * Holds the fixed table of modes and finds a mode by name. The order of the table is the order
 * that AllModes yields, and ModeNames lists the modes in that order when it builds the help text
 * and the unknown-mode error.
 */
#include "cli/Modes.h"

#include <array>

#include "cli/UnitMode.h"
#include "elements/TCProcedureStruct.h"
#include "elements/TOCClassStruct.h"
#include "elements/TOCEnumStruct.h"
#include "elements/TOCProcedureStruct.h"
#include "elements/TOCPropertyStruct.h"
#include "elements/TOCProtocolStruct.h"
#include "elements/TOCStructStruct.h"
#include "elements/TOCTypedefStruct.h"

namespace korvane::cli {

namespace {

// Grouped by the element family each mode converts.
constexpr std::array kModes{
    Mode{"simple", ModeKind::WholeHeader},
    Mode{"cfunction", ModeKind::WholeInputElement, NewElement<TCProcedureStruct>},

    // Objective-C declarations.
    Mode{"interface", ModeKind::WholeInputElement, NewElement<TOCClassStruct>},
    Mode{"protocol", ModeKind::WholeInputElement, NewElement<TOCProtocolStruct>},
    Mode{"method", ModeKind::PerLineElement, NewElement<TOCProcedureStruct>},
    Mode{"property", ModeKind::PerLineElement, NewElement<TOCPropertyStruct>},

    // C declarations and the unit file.
    Mode{"unit", ModeKind::Unit, nullptr, ConvertToUnit},
    Mode{"enum", ModeKind::WholeInputElement, NewElement<TOCEnumStruct>},
    Mode{"struct", ModeKind::WholeInputElement, NewElement<TOCStructStruct>},
    Mode{"typedef", ModeKind::PerLineElement, NewElement<TOCTypedefStruct>},
};

}  // namespace

// kModes has static storage, so this span and the pointers that FindMode returns stay valid for
// the whole run.
std::span<const Mode> AllModes() { return kModes; }

// The search is a linear scan that needs an exact, case-sensitive match, so "Unit" does not find
// the "unit" mode. An unknown name reaches nullptr, which RunUnflushed reports as a usage error.
const Mode* FindMode(std::string_view AName) {
  for (const Mode& mode : kModes) {
    if (mode.name == AName) return &mode;
  }
  return nullptr;
}

}  // namespace korvane::cli
