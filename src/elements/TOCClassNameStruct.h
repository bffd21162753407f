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
  // The echo of every head line given; built once, nothing without a name.
  LineList& GenerateODCodeLines() override;

  std::string _ClassName;
  std::string ClassParentClassName;  // empty for a category
  std::string ClassParentProtocols;  // "<A, B>" as written, or the category name
  bool ClassHasPrivateMember = false;  // "{": instance variables follow
  bool ClassHasEnd = false;            // ";": complete on its line
};

void ExtractOCClassName(std::string ACodeLine, TOCClassNameStruct& AOCClassNameStruct);

}  // namespace korvane
