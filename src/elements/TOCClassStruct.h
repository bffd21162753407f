// A whole "@interface" block: an interface of instance methods, one of class
// methods and the TOCGenericImport class, plus the class loader stub; for a
// category only the two interfaces, derived from those of its class.
#pragma once

#include <string>

#include "elements/TOCClassNameStruct.h"
#include "elements/TOCMemberBlockStruct.h"

namespace korvane {

class TOCClassStruct final : public TOCMemberBlockStruct {
 public:
  TOCClassStruct() = default;
  explicit TOCClassStruct(TOCElementStruct* AOwner) : TOCMemberBlockStruct(AOwner) {}
  ~TOCClassStruct() override { Clear(); }

  // Frees the members and clears the head; the head keeps its echo lines.
  void Clear() override;
  // The methods of this interface return the class for "instancetype".
  std::string InstancetypeName(const std::string& AType) const override;

  // False for a category or class extension: it adds to a class declared
  // elsewhere, so it has no import class and no loader line.
  bool DeclaresClass() const;
  // The loader line bound to the class symbol; empty for a declaration that
  // is complete on its head line, and for a category.
  std::string GetImple() const;

  TOCClassNameStruct OCClassNameStruct;

 protected:
  bool HasLayout() const override { return !OCClassNameStruct._ClassName.empty(); }
  // The block's two interfaces (with two fresh GUIDs) and its import class.
  void WriteLayout(LineSink& ASink) const override;
  TOCCodeLineBeginType HeadKind() const override { return cltClassBegin; }
  // The head line, then the instance variables when it opens "{".
  void ReadHead(BlockLines& ALines, int& AIndex) override;
  // Marks the overloaded methods of each interface.
  void MembersRead() override;

 private:
  // Instance variables after a head line that opens "{", up to the line whose
  // code holds "}".
  void ParseInstanceVariables(BlockLines& ALines, int& AIndex);
};

}  // namespace korvane
