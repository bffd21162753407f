// The head line of an "@interface" block: class, superclass and protocols,
// or class and category.
#pragma once

#include <string>

#include "elements/ElementBase.h"

namespace korvane {

class TOCClassNameStruct : public TOCCodeLineElementStruct {
 public:
  using TOCCodeLineElementStruct::TOCCodeLineElementStruct;

  void Clear() override;
  void ParseOCCodeLine(std::string ACodeLine) override;

  // The Pascal interface of the block: the class name, or for a category the
  // class name followed by the category name ("Extension" for a class
  // extension), so that it does not declare the class a second time.
  std::string InterfaceName() const;
  // What that interface derives from: the superclass, or for a category the
  // class it adds to.
  const std::string& InterfaceParentName() const;

  std::string _ClassName;
  std::string ClassParentClassName;  // empty for a category
  std::string ClassParentProtocols;  // "<A, B>" as written, or the category name
  bool ClassHasPrivateMember = false;  // "{": instance variables follow
  bool ClassHasEnd = false;            // ";": complete on its line
  // "Name (Category)" or "Name ()", both names plain identifiers: a macro
  // such as "GS_GENERIC_CLASS(NSArray, T)" is no category.
  bool ClassIsCategory = false;

 protected:
  // The echo of every head line given; nothing without a name.
  bool HasLayout() const override { return !_ClassName.empty(); }
  void WriteLayout(LineSink& ASink) const override { CommentObjectiveCCodeLinesToODCodeLines(ASink); }
};

void ExtractOCClassName(std::string ACodeLine, TOCClassNameStruct& AOCClassNameStruct);

}  // namespace korvane
