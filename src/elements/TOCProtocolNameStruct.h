// The head line of an "@protocol" block, or a forward protocol declaration.
#pragma once

#include <string>

#include "elements/ElementBase.h"

namespace korvane {

class TOCProtocolNameStruct : public TOCCodeLineElementStruct {
 public:
  using TOCCodeLineElementStruct::TOCCodeLineElementStruct;

  void Clear() override;
  void ParseOCCodeLine(std::string ACodeLine) override;
  // The echo of every head line given; built once, nothing without a name.
  LineList& GenerateODCodeLines() override;

  std::string ProtocolName;
  std::string ProtocolImpleClassName;  // the adopted protocols, without brackets
  bool ProtocolHasPrivateMember = false;
  bool ProtocolHasEnd = false;  // ";": complete on its line
};

void ExtractOCProtocolName(std::string ACodeLine, TOCProtocolNameStruct& AOCProtocolNameStruct);

}  // namespace korvane
