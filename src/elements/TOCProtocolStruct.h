// A whole "@protocol" block: an IObjectiveC interface with its methods, the
// event types, and a TOCLocal class that carries one event per method and
// forwards each call to it.
#pragma once

#include "elements/BlockLines.h"
#include "elements/ElementBase.h"
#include "elements/TOCProtocolNameStruct.h"

namespace korvane {

class TOCProtocolStruct final : public TOCElementStruct {
 public:
  TOCProtocolStruct() = default;
  explicit TOCProtocolStruct(TOCElementStruct* AOwner) : TOCElementStruct(AOwner) {}
  ~TOCProtocolStruct() override { Clear(); }

  // Frees the members and clears the head; Imple stays once built.
  void Clear() override;
  // Walks the block: head line and members (which get no owner, but the
  // protocol's name for the bodies of its implementing class).
  void ParseObjectiveCCodeLines(LineList& AObjectiveCCodeLines) override;
  // The same walk; the members take their lines out of the block. The
  // block's own copy of its lines is dropped with them.
  void TakeObjectiveCCodeLines(LineList&& AObjectiveCCodeLines, LineRetention ARetention) override;

  // Constructor, destructor and forwarding bodies of the implementing class;
  // built once, empty for a forward declaration.
  LineList& GetImple();
  // Writes what GetImple would return, for a holder that drops the protocol
  // afterwards: neither it nor its members keep the bodies.
  void WriteImple(LineSink& ASink) const;

  LineList Imple;
  TOCProtocolNameStruct OCProtocolNameStruct;
  ElementList OCCodeLineElementStructList;

 protected:
  bool HasLayout() const override { return !OCProtocolNameStruct.ProtocolName.empty(); }
  // The interface (with a fresh GUID), the event types and the implementing
  // class; the members' lines stand in both the interface and the class.
  void WriteLayout(LineSink& ASink) const override;

 private:
  // The walk over the block's lines once they are cut; marks the overloaded
  // methods and names the members' owner.
  void ParseBlock(BlockLines& ALines);
  void WriteImpleLines(LineSink& ASink) const;
};

}  // namespace korvane
