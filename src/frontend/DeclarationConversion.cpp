/*
 * Runs one-off conversions: a whole header goes through the unit assembly, or one element kind is
 * fed the input as one block or line by line, its output gathered as packed lines through a sink.
 */
#include "frontend/DeclarationConversion.h"

#include "headerconversion/UnitAssembly.h"

namespace korvane {

ConvertedHeader ConvertWholeHeader(TextLines AInput) { return ConvertHeaderToElementLines(std::move(AInput)); }

namespace {

PackedLines WrittenLines(const TOCElementStruct& AElement) {
  PackedLines output;
  PackedLinesSink sink(output);
  AElement.WriteODCodeLines(sink);
  return output;
}

}  // namespace

PackedLines ConvertWholeInput(NewElementFunction ANewElement, LineList& AInput) {
  const auto element = ANewElement();
  element->ParseObjectiveCCodeLines(AInput);
  return WrittenLines(*element);
}

PackedLines ConvertWholeInputTaken(NewElementFunction ANewElement, TextLines AInput) {
  const auto element = ANewElement();
  element->TakeText(std::move(AInput), LineRetention::WhatGenerationReads());
  return WrittenLines(*element);
}

PackedLines ConvertEachLine(NewElementFunction ANewElement, const TextLines& AInput) {
  PackedLines output;
  PackedLinesSink sink(output);
  for (int i = 0; i < AInput.Count(); ++i) {
    const auto element = ANewElement();
    // Each line gets its own element, so a line's parse cannot see the lines before it; the
    // block-type declarations that element gathered are written ahead of its own lines.
    element->ParseOCCodeLine(std::string(AInput[i]));
    sink.AddLines(element->PreDatatypeDeclareStringList);
    element->WriteODCodeLines(sink);
  }
  return output;
}

}  // namespace korvane
