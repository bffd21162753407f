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

  // The next element, written at once: the builder keeps nothing of it.
  void Add(const TOCElementStruct& AElement);

  // The complete unit. The type names the elements met while generating join
  // the conversion state's lists, after those met while parsing.
  PackedLines Finish();

 private:
  // The unit's parts, in the order the elements are asked for them. The type
  // names met in each part are kept apart, so that the state's lists come out
  // in the order of a conversion that generates only after parsing it all.
  enum Part { kHead, kUses, kTypes, kFunctions, kConstants, kProtocols, kPartCount };
  TypeNames Names(Part APart) { return typeNames_[APart].Recorder(); }

  // Where an element's implementation texts go, and the type names met
  // writing them.
  struct Implementation {
    PackedLines& functions;
    PackedLines& classes;
    PackedLines& constants;
    LineSink& protocols;
    TypeNames functionNames;
    TypeNames constantNames;
  };
  // What the elements before the first import give, written as they come, so
  // that none of them is kept: their lines, which go above the unit head once
  // an import shows up; and, for a header without imports, the block types
  // they declare ahead and their implementation texts, with which their lines
  // then go into the unit's parts instead.
  struct Waiting {
    struct Element {
      std::size_t linesEnd;        // in `lines`, after this element's
      std::size_t predeclaredEnd;  // in `predeclared`
      bool routine;
    };
    // Most headers have none of these before their first import: made when
    // an element brings some.
    struct Extras {
      PackedLines predeclared;
      PackedLines functions;
      PackedLines classes;
      PackedLines constants;
      PackedLines protocols;
      std::array<TypeNameLists, kPartCount> names;
      PackedLinesSink protocolsSink{protocols, 0, names[kProtocols].Recorder()};
    };
    PackedLines lines;
    TypeNameLists lineNames;
    std::vector<Element> elements;
    std::unique_ptr<Extras> extras;
  };

  void Wait(const TOCElementStruct& AElement);
  // The waiting lines above the unit head.
  void AddWaitingToHead();
  // The waiting elements' parts where AddMain puts them.
  void AddWaitingToMain();
  void AddImport(const TOCElementStruct& AElement);
  void AddMain(const TOCElementStruct& AElement);
  void AddImplementation(const TOCElementStruct& AElement, const Implementation& AParts) const;
  LineList UnitHead();

  std::string unitName_;
  std::string staticLibName_;
  // What stands before the first import goes above the unit head, so it
  // waits until an import (or the end of the header) shows where it belongs.
  bool importSeen_ = false;
  std::unique_ptr<Waiting> waiting_ = std::make_unique<Waiting>();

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
