/*
 * Parses an Objective-C "@property" line into its name, type and attribute flags, then writes it
 * as a Pascal getter function and, unless it is read-only, a setter procedure. ExtractOCProperty,
 * reached through ParseOCCodeLine, fills the fields that WriteLayout, the _Get/_Set pieces and
 * WriteImpleLines all read. The _Get/_Set pieces and WriteImpleLines build the event types, event
 * members and forwarding bodies that an implementing class uses. They name the setter "set" plus
 * the name as written, while WriteLayout honours getter= and setter=. GetImple keeps its lines in
 * Imple, which Clear empties.
 */
#include "elements/TOCPropertyStruct.h"

#include "elements/ElementBlockTypes.h"
#include "lineservices/BracketNameHelpers.h"
#include "lineservices/ConversionState.h"
#include "lineservices/KeywordTypes.h"
#include "lineservices/LineClassification.h"
#include "lineservices/TextPrimitives.h"
#include "lineservices/TypeTranslation.h"

namespace korvane {

namespace {

// Sets the flags and accessor names from the comma-separated attribute list and passes over any
// item it does not know; Copy is 1-based, so position 8 starts right after the 7 characters of
// "getter=" or "setter=".
void ReadAttributes(TOCPropertyStruct& AProperty) {
  ForEachCommaTextItem(AProperty.PropertyDesciption, [&AProperty](std::string&& ARaw) {
    const std::string_view item = TrimView(ARaw);
    if (item == "readonly") AProperty.PropertyIsReadOnly = true;
    if (item == "class") AProperty.PropertyIsClass = true;
    if (StartsWith(item, "getter=")) AProperty.GetterFunctionName = Copy(item, 8);
    if (StartsWith(item, "setter=")) {
      AProperty.SetterFunctionName = Copy(item, 8);
      std::string& setter = AProperty.SetterFunctionName;
      // A setter selector ends in ":" for its one argument, so the last character is cut:
      // "setter=setOpen:" gives "setOpen".
      if (Contains(setter, ":")) setter.resize(Utf8LastCharsOffset(setter, 1));
    }
  });
}

}  // namespace

void ExtractOCProperty(std::string ACodeLine, TOCPropertyStruct& AOCPropertyStruct) {
  TOCPropertyStruct& e = AOCPropertyStruct;
  const std::string_view codeLine = e.StoreOCCodeLine(std::move(ACodeLine));

  // The rest is read through a view into the line (or into blockName); only
  // the parts kept are copied.
  std::string_view rest = TrimView(RemoveNoteView(TrimView(codeLine), e.Note));
  // Declared at function scope because rest may be left viewing it until the name is read at the
  // end.
  std::string blockName;
  if (rest.empty()) return;
  // Drops the 9 characters of "@property", so the rest starts at the attribute list or the type.
  rest = TrimView(Utf8DropFront(rest, 9));  // after "@property"

  const int open = Pos("(", rest);
  const int close = Pos(")", rest);
  if (open > 0 && close > 0) {
    // Takes the text between the first "(" and the first ")": for "(nonatomic, copy) NSString
    // *name;", open is 1 and close is 17, and Copy(2, 15) gives "nonatomic, copy".
    e.PropertyDesciption = Trim(CopyView(rest, open + 1, close - open - 1));
    rest = TrimView(CopyView(rest, close + 1));
    ReadAttributes(e);
  }

  // A block-typed property has no separate type word, so its type ends where "(^" starts;
  // otherwise it ends at the end of the type word.
  const int blockStart = Pos("(^", rest);
  const int typeEnd = blockStart > 0 ? blockStart : TypeWordEnd(rest);
  if (typeEnd > 0) {
    e.PropertyDataType = Trim(CopyView(rest, 1, typeEnd - 1));
    // For a block, the rest keeps "(^..." so that GetDataType can read the block declarator;
    // otherwise the rest starts after the type word.
    rest = blockStart > 0 ? TrimView(CopyView(rest, blockStart)) : TrimView(CopyView(rest, typeEnd + 1));
    GetDataType(rest, e.PropertyDataType, ElementBlockTypes(&e));

    // A block type is named after its declarator: "T" + name + "Event".
    const std::string& type = e.PropertyDataType;
    if (StartsWith(type, "T") && type.ends_with("Event")) {
      // Recovers the declarator's name by dropping "T" and "Event": "TcompletionEvent" (16
      // characters) gives Copy(2, 10) = "completion", and rest becomes "completion;", from which
      // the name is read below.
      blockName = Copy(type, 2, static_cast<int>(type.size()) - 6) + ";";
      rest = blockName;
    } else if (Contains(type, "<")) {
      // For a generic type, the type is taken again as the rest up to and including its first ">",
      // passed through BraceAngles, and the text after it is read by GetDataType once more.
      const int k = Pos(">", rest);
      e.PropertyDataType = TrimView(CopyView(rest, 1, k));
      BraceAngles(e.PropertyDataType);
      rest = TrimView(CopyView(rest, k + 1));
      GetDataType(rest, e.PropertyDataType, ElementBlockTypes(&e));
    }
  }

  // The name is read up to a space first, and up to ";" only when that gives no name.
  ReadNameBefore(rest, ' ', e.PropertyName, e.PropertyDataType);
  if (e.PropertyName.empty()) ReadNameBefore(rest, ';', e.PropertyName, e.PropertyDataType);
}

// Resets every parsed field and empties Imple so that GetImple builds it anew; OwnerName stays.
void TOCPropertyStruct::Clear() {
  TOCCodeLineElementStruct::Clear();
  PropertyName.clear();
  PropertyDataType.clear();
  PropertyDesciption.clear();
  GetterFunctionName.clear();
  SetterFunctionName.clear();
  PropertyIsReadOnly = false;
  PropertyIsClass = false;
  GetterOverloaded = false;
  SetterOverloaded = false;
  Imple.Clear();
}

void TOCPropertyStruct::ParseOCCodeLine(std::string ACodeLine) { ExtractOCProperty(std::move(ACodeLine), *this); }

std::string TOCPropertyStruct::PascalType(const TypeNames& ANames) const {
  return ConvertOCTypeToODType(PropertyDataType, nullptr, ANames);
}

std::string TOCPropertyStruct::ParamName() const { return FixDelphiKeywordName(PropertyName); }

// Uses the name as written, so property "delegate" gives "setdelegate", where SetterPascalName
// gives "setDelegate"; the event names and WriteImpleLines use this form.
std::string TOCPropertyStruct::GetProcedureName_Set() const { return "set" + PropertyName; }

std::string TOCPropertyStruct::GetDeclareEventMember_Set() const {
  const std::string name = GetProcedureName_Set();
  return Concat("On", name, ":TOn", name, ";");
}

std::string TOCPropertyStruct::GetDeclareEventDataType_Set(const TypeNames& ANames) const {
  return Concat("TOn", GetProcedureName_Set(), "=procedure", GetDeclareParamsStr_Set(ANames), " of object;");
}

std::string TOCPropertyStruct::GetDeclareParamsStr_Set(const TypeNames& ANames) const {
  return Concat("(", ParamName(), ":", PascalType(ANames), ")");
}

std::string TOCPropertyStruct::GetMethodType_Set() const { return "procedure "; }

std::string TOCPropertyStruct::GetMethodDataType_Set() const { return ";"; }

std::string TOCPropertyStruct::GetParamListStr_Set() const { return ParamName(); }

std::string TOCPropertyStruct::GetProcedureName_Get() const { return PropertyName; }

std::string TOCPropertyStruct::GetDeclareEventMember_Get() const {
  const std::string name = GetProcedureName_Get();
  return Concat("On", name, ":TOn", name, ";");
}

std::string TOCPropertyStruct::GetDeclareEventDataType_Get(const TypeNames& ANames) const {
  return Concat("TOn", GetProcedureName_Get(), "=function", GetDeclareParamsStr_Get(), ":", PascalType(ANames),
                " of object;");
}

std::string TOCPropertyStruct::GetDeclareParamsStr_Get() const { return "()"; }

std::string TOCPropertyStruct::GetMethodType_Get() const { return "function "; }

std::string TOCPropertyStruct::GetMethodDataType_Get(const TypeNames& ANames) const {
  return ":" + PascalType(ANames) + ";";
}

// The getter takes no arguments, so its forwarding call passes none.
std::string TOCPropertyStruct::GetParamListStr_Get() const { return {}; }

LineList& TOCPropertyStruct::GetImple() {
  // Imple is filled once from WriteImpleLines; only Clear empties it again.
  return MakeOnce(Imple, [this](LineSink& ASink) { WriteImpleLines(ASink); });
}

void TOCPropertyStruct::WriteImple(LineSink& ASink) const {
  WriteMadeOnce(ASink, Imple, [this](LineSink& ATarget) { WriteImpleLines(ATarget); });
}

void TOCPropertyStruct::WriteImpleLines(LineSink& ASink) const {
  // The Pascal type is translated once and shared by both bodies. Each body calls its event only
  // when it is assigned. The getter's event is named with the raw PropertyName, while its method
  // name is repaired for reserved words.
  const std::string type = PascalType(ASink.Names());
  if (HasSetter()) {
    const std::string param = ParamName();
    ASink.Add("procedure  T", OwnerName, ".set", PropertyName, "(", param, ":", type, ");");
    ASink.Add("begin");
    ASink.Add("\tif Assigned(Onset", PropertyName, ") then");
    ASink.Add("\tbegin");
    ASink.Add("\t\tOnset", PropertyName, "(", param, ");");
    ASink.Add("\tend;");
    ASink.Add("end;");
    // Separates the setter body from the getter body.
    ASink.Add("");
  }
  ASink.Add("function  T", OwnerName, ".", FixDelphiKeywordName(PropertyName), "():", type, ";");
  ASink.Add("begin");
  ASink.Add("\tif Assigned(On", PropertyName, ") then");
  ASink.Add("\tbegin");
  ASink.Add("\t\tResult:=On", PropertyName, "();");
  ASink.Add("\tend;");
  ASink.Add("end;");
}

const std::string& TOCPropertyStruct::GetterName() const {
  // Returns a reference into this object: the getter= name when one was given, else the property
  // name.
  return GetterFunctionName.empty() ? PropertyName : GetterFunctionName;
}

std::string TOCPropertyStruct::GetterPascalName() const {
  return FixDelphiKeywordName(GetterName());
}

std::string TOCPropertyStruct::SetterPascalName() const {
  // Without setter= the name is "set" plus the property name with its first letter upper-cased,
  // which never needs a mark; a setter= name is repaired for reserved words.
  return SetterFunctionName.empty() ? "set" + UpperFirst(PropertyName) : FixDelphiKeywordName(SetterFunctionName);
}

void TOCPropertyStruct::WriteLayout(LineSink& ASink) const {
  CommentObjectiveCCodeLinesToODCodeLines(ASink);
  const std::string type = PascalType(ASink.Names());

  const std::string& getter = GetterName();
  const std::string pascalGetter = GetterPascalName();
  // A renamed getter keeps its selector, which takes no argument, through the mark.
  if (pascalGetter.size() != getter.size()) ASink.Add("[MethodName('", getter, "')]");
  ASink.Add("function ", pascalGetter, ":", type, ";cdecl;", GetterOverloaded ? "overload;" : "", Note);

  // A read-only property gets the getter alone.
  if (!HasSetter()) return;
  const std::string setter = SetterPascalName();
  // Only an explicit setter= name can be renamed here; its mark ends in ":" because the setter
  // takes one argument.
  if (!SetterFunctionName.empty() && setter != SetterFunctionName) ASink.Add("[MethodName('", SetterFunctionName, ":')]");
  ASink.Add("procedure ", setter, "(", ParamName(), ":", type, ");cdecl;", SetterOverloaded ? "overload;" : "", Note);
}

}  // namespace korvane
