// Feeds arbitrary bytes through every conversion mode (those of the window's
// buttons, which korvane-cli offers as its modes): the first byte picks the
// mode, the rest is the header text. A conversion may stop with the
// list-index error and nothing else; every other exception, crash, sanitizer
// report or hang is a finding.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "cli/ModeConversion.h"
#include "cli/Modes.h"
#include "frontend/InputText.h"
#include "lineservices/ConversionState.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korvane;
  if (size == 0) return 0;
  const auto modes = cli::AllModes();
  const cli::Mode& mode = modes[data[0] % modes.size()];
  LineList lines =
      InputLinesFromText(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  // Every run starts from the state at program start, as a fresh process would.
  ConversionState().Reset();
  try {
    cli::ConvertWithMode(mode, lines, cli::ConversionRequest{});
  } catch (const EListError&) {
    // The one error a conversion may end with.
  }
  return 0;
}
