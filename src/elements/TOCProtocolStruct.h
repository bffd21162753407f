// A whole "@protocol" block: an IObjectiveC interface with its methods, the
// event types, and a TOCLocal class that carries one event per method and
// forwards each call to it.
#pragma once

#include "elements/TOCMemberBlockStruct.h"
#include "elements/TOCProtocolNameStruct.h"

namespace korvane {

class TOCProtocolStruct final : public TOCMemberBlockStruct {
 public:
  TOCProtocolStruct() = default;
  explicit TOCProtocolStruct(TOCElementStruct* AOwner) : TOCMemberBlockStruct(AOwner) {}
  ~TOCProtocolStruct() override { Clear(); }

  // Frees the members and clears the head; Imple stays once built.
  void Clear() override;

  // Constructor, destructor and forwarding bodies of the implementing class;
  // built once, empty for a forward declaration.
  LineList& GetImple();
  // Writes what GetImple would return, for a holder that drops the protocol
  // afterwards: neither it nor its members keep the bodies.
  void WriteImple(LineSink& ASink) const;

  LineList Imple;
  TOCProtocolNameStruct OCProtocolNameStruct;

 protected:
  bool HasLayout() const override { return !OCProtocolNameStruct.ProtocolName.empty(); }
  // The interface (with a fresh GUID), the event types and the implementing
  // class; the members' lines stand in both the interface and the class.
  void WriteLayout(LineSink& ASink) const override;
  TOCCodeLineBeginType HeadKind() const override { return cltProtocolBegin; }
  void ReadHead(BlockLines& ALines, int& AIndex) override;
  // The members get no owner, but the protocol's name for the bodies of its
  // implementing class.
  TOCElementStruct* MemberOwner() override { return nullptr; }
  // Marks the overloaded methods and names the members' owner.
  void MembersRead() override;

 private:
  void WriteImpleLines(LineSink& ASink) const;
};

}  // namespace korvane
