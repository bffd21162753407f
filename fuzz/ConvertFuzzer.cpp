// Feeds arbitrary bytes through every way the engine converts text: the first
// byte picks the mode, the rest is the header text. A conversion may stop
// with the list-index error and nothing else; every other exception, crash,
// sanitizer report or hang is a finding.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "frontend/InputText.h"
#include "uOCParseToPascal.h"

namespace {

using namespace korvane;

void ConvertHeader(LineList& ALines) {
  TOCHeaderFile header;
  header.ParseObjectiveCCodeLines(ALines);
  header.GenerateODCodeLines();
}

// The whole input handed to one block element, as the window's block buttons do.
template <typename Element>
void ConvertBlock(LineList& ALines) {
  Element element;
  element.ParseObjectiveCCodeLines(ALines);
  element.GenerateODCodeLines();
}

// Each line converted by a fresh one-line element, as the window's line
// buttons do: its pre-declarations, then its lines.
template <typename Element>
void ConvertEachLine(LineList& ALines) {
  for (const std::string& line : ALines) {
    Element element;
    element.ParseOCCodeLine(line);
    element.GenerateODCodeLines();
  }
}

using Mode = void (*)(LineList&);

constexpr Mode kModes[] = {
    ConvertHeader,
    ConvertBlock<TCProcedureStruct>,
    ConvertBlock<TOCNoteStruct>,
    ConvertEachLine<TCProcedureStruct>,
    ConvertEachLine<TCEventStruct>,
    ConvertEachLine<TOCNoteStruct>,
    ConvertEachLine<TOCNoneStruct>,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const Mode mode = kModes[data[0] % std::size(kModes)];
  LineList lines =
      InputLinesFromText(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  // Every run starts from the state at program start, as a fresh process would.
  ConversionState().Reset();
  try {
    mode(lines);
  } catch (const EListError&) {
    // The one error a conversion may end with.
  }
  return 0;
}
