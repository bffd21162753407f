// An "#import" line: an entry of the generated unit's uses clause.
#pragma once

#include <string>

#include "elements/ElementBase.h"

namespace korvane {

class TOCImportHeaderStruct final : public TOCCodeLineElementStruct {
 public:
  using TOCCodeLineElementStruct::TOCCodeLineElementStruct;

  void Clear() override;
  void ParseOCCodeLine(std::string ACodeLine) override;

  std::string DirectoryName;   // before the last "/" of the imported name
  std::string HeaderFileName;  // after it, without ".h", "+" written "_"
  bool IsCustomerHeaderFile = false;  // named in double quotes

 protected:
  bool HasLayout() const override { return !HeaderFileName.empty(); }
  // The tab-indented echo and uses entry; reads the unit-name prefix and
  // suffix of the conversion state.
  void WriteLayout(LineSink& ASink) const override;
  void Generated() override { ODCodeLine = JoinedByComma(ODCodeLines); }
};

void ExtractOCImportHeader(std::string ACodeLine, TOCImportHeaderStruct& AOCImportHeaderStruct);

}  // namespace korvane
