/*
 * Streams a header's elements to a writer during the walk; a writer failure is only recorded, so
 * the walk still reaches any parse error, which wins because it leaves the walk before the
 * recorded error is rethrown.
 */
#include "headerconversion/StreamedWalk.h"

#include <cstdint>
#include <exception>

#include "lineservices/ConversionState.h"

namespace korvane {

UnconvertedDeclarations WalkAndWrite(const TextLines& ALines,
                                     const std::function<void(std::unique_ptr<TOCElementStruct>)>& AWrite) {
  TConversionState& state = ConversionState();
  const std::int32_t enumIndexBefore = state.UnkownEnumIndex;
  std::exception_ptr writeError;
  UnconvertedDeclarations unconverted;
  try {
    unconverted = WalkHeaderElements(ALines, LineRetention::WhatGenerationReads(),
                                     [&](std::unique_ptr<TOCElementStruct> AElement) {
                                       if (writeError) return;
                                       try {
                                         AWrite(std::move(AElement));
                                       } catch (...) {
                                         writeError = std::current_exception();
                                       }
                                     });
  } catch (...) {
    // Unnamed enumerations numbered during the failed walk give their numbers back, as in
    // TOCHeaderFile's parse.
    state.UnkownEnumIndex = enumIndexBefore;
    throw;
  }
  // Reached only when the walk itself succeeded, so a write error never hides a parse error.
  if (writeError) std::rethrow_exception(writeError);
  return unconverted;
}

}  // namespace korvane
