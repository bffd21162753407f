// Lays out a unit from a header's top-level elements, taken one at a time in
// header order, so that a conversion need not keep all of them.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "elements/ElementBase.h"
#include "headerconversion/TypeSectionSink.h"
#include "lineservices/LineList.h"
#include "lineservices/PackedLines.h"
#include "lineservices/TypeNames.h"

namespace korvane {

class UnitBuilder {
 public:
  // The elements read the library and unit-name settings from the
  // conversion state (SetUnitSettings) while they generate.
  UnitBuilder(const std::string& AUnitName, const std::string& AStaticLibName);
  UnitBuilder(const UnitBuilder&) = delete;
  UnitBuilder& operator=(const UnitBuilder&) = delete;

  // The next element; the caller keeps it alive until Finish.
  void Add(const TOCElementStruct& AElement);
  // The next element; freed as soon as the builder is done with it.
  void Add(std::unique_ptr<TOCElementStruct> AElement);

  // The complete unit. The type names the elements met while generating join
  // the conversion state's lists, after those met while parsing.
  PackedLines Finish();

 private:
  // The unit's parts, in the order the elements are asked for them. The type
  // names met in each part are kept apart, so that the state's lists come out
  // in the order of a conversion that generates only after parsing it all.
  enum Part { kHead, kUses, kTypes, kFunctions, kConstants, kProtocols, kPartCount };
  TypeNames Names(Part APart) { return typeNames_[APart].Recorder(); }

  // The lines of elements that give nothing but their lines, written (and
  // the elements freed) as they came, and the type names they met. Their
  // lines read the same above the unit head or in the type section, so a
  // header of many such elements waits in little memory.
  struct WrittenLines {
    PackedLines lines;
    TypeNameLists names;
  };
  // What waits for the first import: an element (`owned` holds it when the
  // builder frees it), or written lines.
  struct Waiting {
    const TOCElementStruct* element = nullptr;
    std::unique_ptr<TOCElementStruct> owned;
    std::unique_ptr<WrittenLines> written;
  };

  void Add(const TOCElementStruct& AElement, std::unique_ptr<TOCElementStruct> AOwned);
  void Wait(const TOCElementStruct& AElement, std::unique_ptr<TOCElementStruct> AOwned);
  void AddToHead(const Waiting& AWaiting);
  void AddMain(const Waiting& AWaiting);
  void AddToHead(const TOCElementStruct& AElement);
  void AddImport(const TOCElementStruct& AElement);
  void AddMain(const TOCElementStruct& AElement);
  LineList UnitHead();

  std::string unitName_;
  std::string staticLibName_;
  // What stands before the first import goes above the unit head, so it
  // waits until an import (or the end of the header) shows where it belongs.
  bool importSeen_ = false;
  std::vector<Waiting> waiting_;

  LineList head_;
  LineList uses_;
  PackedLines types_;
  PackedLines routines_;  // the interface section's routine headings
  PackedLines functions_;
  PackedLines classes_;
  PackedLines constants_;
  PackedLines protocols_;
  std::array<TypeNameLists, kPartCount> typeNames_;
  // Kept for the whole unit: each lends one line buffer to every element.
  PackedLinesSink typesSink_{types_, 1, Names(kTypes)};
  TypeSectionSink typeSection_{typesSink_, types_};
  PackedLinesSink routinesSink_{routines_, 1, Names(kTypes)};
  PackedLinesSink protocolsSink_{protocols_, 0, Names(kProtocols)};
};

}  // namespace korvane
