// Feeds arbitrary bytes through every conversion mode (those of the window's
// buttons, which korvane-cli offers as its modes): the first byte picks the
// mode, the rest is the header text. A conversion never stops on its input: a
// declaration it cannot read is echoed and listed instead, so any exception,
// crash, sanitizer report or hang is a finding. In unit mode the unit made
// element by element, and the declarations it lists, must also be those of the
// parsed model. Valid UTF-8 in must give valid UTF-8 out: a cut at a fixed
// count that splits a character is a finding too.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cli/ModeConversion.h"
#include "cli/Modes.h"
#include "cli/UnitMode.h"
#include "frontend/InputText.h"
#include "headerconversion/TOCHeaderFile.h"
#include "lineservices/ConversionState.h"
#include "lineservices/Utf8Text.h"
#include "support/WithoutGuids.h"

namespace {

using namespace korvane;

// The output with its GUIDs masked, and the lines of the declarations not
// converted, as one text to compare. Every run starts from the state at program
// start, as a fresh process would.
template <typename Convert>
std::string Outcome(Convert&& AConvert) {
  ConversionState().Reset();
  const ConvertedHeader converted = AConvert();
  std::string outcome = WithoutGuids(converted.Lines.Text());
  for (const int line : converted.UnconvertedLines) outcome += "not converted: " + std::to_string(line) + "\n";
  return outcome;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const auto modes = cli::AllModes();
  const cli::Mode& mode = modes[data[0] % modes.size()];
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const TextLines input = InputLinesFromText(text);
  TextLines lines = input;
  const std::string converted = Outcome([&] { return cli::ConvertWithMode(mode, lines, cli::ConversionRequest{}); });
  if (IsValidUtf8(text) && !IsValidUtf8(converted)) std::abort();
  if (mode.kind == cli::ModeKind::Unit) {
    const std::string byModel = Outcome([&] {
      const UnitSettings settings = cli::UnitSettingsFor(cli::ConversionRequest{});
      TOCHeaderFile header;
      header.ParseObjectiveCCodeLines(input.ToLineList());
      PackedLines unit = PackedLines::Of(
          header.GetUnitCodeLines(settings.unitName, settings.staticLibName, settings.prefix, settings.suffix));
      return ConvertedHeader{std::move(unit), header.UnconvertedLines};
    });
    if (converted != byModel) std::abort();
  }
  return 0;
}
