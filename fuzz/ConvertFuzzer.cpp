// Feeds arbitrary bytes through every conversion mode (those of the window's
// buttons, which korvane-cli offers as its modes): the first byte picks the
// mode, the rest is the header text. A conversion may stop with the
// list-index error and nothing else; every other exception, crash, sanitizer
// report or hang is a finding. In unit mode the unit made element by element
// must also be the unit the parsed model makes.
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
#include "support/WithoutGuids.h"

namespace {

using namespace korvane;

// The unit, or the error the conversion ended with.
template <typename Convert>
std::string Outcome(Convert&& AConvert) {
  ConversionState().Reset();
  try {
    return WithoutGuids(AConvert());
  } catch (const EListError& error) {
    return std::string("error: ") + error.what();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const auto modes = cli::AllModes();
  const cli::Mode& mode = modes[data[0] % modes.size()];
  const LineList input =
      InputLinesFromText(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  LineList lines = input;
  // Every run starts from the state at program start, as a fresh process would.
  const std::string converted =
      Outcome([&] { return cli::ConvertWithMode(mode, lines, cli::ConversionRequest{}).Text(); });
  if (mode.kind == cli::ModeKind::Unit) {
    const std::string byModel = Outcome([&] {
      const UnitSettings settings = cli::UnitSettingsFor(cli::ConversionRequest{});
      TOCHeaderFile header;
      header.ParseObjectiveCCodeLines(input);
      return header.GetUnitCodeLines(settings.unitName, settings.staticLibName, settings.prefix, settings.suffix)
          .Text();
    });
    if (converted != byModel) std::abort();
  }
  return 0;
}
