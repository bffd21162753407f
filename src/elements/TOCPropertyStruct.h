// An Objective-C "@property" declaration as a getter function and a setter
// procedure (none for a read-only property), plus the events and forwarding
// bodies a protocol's implementing class uses for both.
#pragma once

#include <string>

#include "elements/ElementBase.h"

namespace korvane {

class TOCPropertyStruct final : public TOCCodeLineElementStruct {
 public:
  using TOCCodeLineElementStruct::TOCCodeLineElementStruct;

  void Clear() override;
  void ParseOCCodeLine(std::string ACodeLine) override;

  // The protocol family below ignores getter= and setter= and names the
  // setter "set" + the name as written.
  std::string GetProcedureName_Set() const;
  std::string GetDeclareEventMember_Set() const;
  std::string GetDeclareEventDataType_Set(const TypeNames& ANames) const;
  std::string GetDeclareParamsStr_Set(const TypeNames& ANames) const;
  std::string GetMethodType_Set() const;
  std::string GetMethodDataType_Set() const;
  std::string GetParamListStr_Set() const;
  std::string GetProcedureName_Get() const;
  std::string GetDeclareEventMember_Get() const;
  std::string GetDeclareEventDataType_Get(const TypeNames& ANames) const;
  std::string GetDeclareParamsStr_Get() const;
  std::string GetMethodType_Get() const;
  std::string GetMethodDataType_Get(const TypeNames& ANames) const;
  std::string GetParamListStr_Get() const;
  // The names of the getter and setter declarations (honouring getter= and
  // setter=); a getter named by a reserved word gets "_" in front.
  std::string GetterPascalName() const;
  std::string SetterPascalName() const;
  // A read-only property's class has no setter selector, so nothing may call one.
  bool HasSetter() const { return !PropertyIsReadOnly; }
  // The setter (if any) and getter bodies of T<OwnerName> that call the
  // events; built once.
  LineList& GetImple();
  // Writes what GetImple would return, without keeping it.
  void WriteImple(LineSink& ASink) const;

  std::string OwnerName;  // set by the protocol's generator; kept by Clear
  LineList Imple;
  std::string PropertyName;
  std::string PropertyDataType;
  bool PropertyIsReadOnly = false;
  // Declared "class": its accessors are class methods.
  bool PropertyIsClass = false;
  std::string PropertyDesciption;  // the attribute list, e.g. "nonatomic, copy"
  std::string GetterFunctionName;
  std::string SetterFunctionName;  // without its final ":"
  // A method of the same Pascal interface has the getter's or the setter's
  // name: that declaration says "overload".
  bool GetterOverloaded = false;
  bool SetterOverloaded = false;

 protected:
  // Generation reads the echo of its line.
  ReadLine GenerationReads() const override { return ReadLine::Echo; }
  bool HasLayout() const override { return !PropertyName.empty(); }
  // Echo, getter and setter declarations (honouring getter= and setter=).
  void WriteLayout(LineSink& ASink) const override;

 private:
  void WriteImpleLines(LineSink& ASink) const;
  // The property's Pascal type.
  std::string PascalType(const TypeNames& ANames) const;
  // The property's name, repaired when it is a reserved word.
  std::string ParamName() const;
  // The getter's selector.
  const std::string& GetterName() const;
};

void ExtractOCProperty(std::string ACodeLine, TOCPropertyStruct& AOCPropertyStruct);

}  // namespace korvane
