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

  std::string ProtocolName;
  std::string ProtocolImpleClassName;  // the adopted protocols, without brackets
  bool ProtocolHasPrivateMember = false;
  bool ProtocolHasEnd = false;  // ";": complete on its line

 protected:
  // The echo of every head line given; nothing without a name.
  bool HasLayout() const override { return !ProtocolName.empty(); }
  void WriteLayout(LineSink& ASink) const override { CommentObjectiveCCodeLinesToODCodeLines(ASink); }
};

void ExtractOCProtocolName(std::string ACodeLine, TOCProtocolNameStruct& AOCProtocolNameStruct);

}  // namespace korvane
