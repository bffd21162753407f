// A constant or external variable declared on one line. An external one
// becomes a parameterless function whose body reads the symbol from the
// library; any other becomes a declaration of its name and type.
#pragma once

#include <string>

#include "elements/ElementBase.h"

namespace korvane {

class TOCConstStruct final : public TOCCodeLineElementStruct {
 public:
  using TOCCodeLineElementStruct::TOCCodeLineElementStruct;

  void Clear() override;
  void ParseOCCodeLine(std::string ACodeLine) override;

  // The accessor body for the implementation section, reading the symbol from
  // the library ALibPath names; empty unless ConstType is "extern". The text
  // holds CR LF line breaks and ends with one.
  std::string GetImple(const std::string& ALibPath, const TypeNames& ANames) const;

  std::string ConstType;  // "extern" for an external variable
  std::string ConstName;
  std::string ConstDataType;  // the C type, translated only when generating

 protected:
  bool HasLayout() const override { return !ConstName.empty(); }
  void WriteLayout(LineSink& ASink) const override;
};

void ExtractOCConst(std::string ACodeLine, TOCConstStruct& AOCConstStruct);

}  // namespace korvane
