#include "elements/TOCConstStruct.h"

#include <string_view>
#include <tuple>
#include <utility>

#include "elements/ElementBlockTypes.h"
#include "lineservices/BracketNameHelpers.h"
#include "lineservices/ConversionState.h"
#include "lineservices/KeywordTypes.h"
#include "lineservices/LineClassification.h"
#include "lineservices/TextPrimitives.h"
#include "lineservices/TrailingMacros.h"
#include "lineservices/TypeTranslation.h"

namespace korvane {

namespace {

// The first word of AText and the trimmed text after it.
std::pair<std::string, std::string> SplitFirstWord(const std::string& AText) {
  const int space = Pos(" ", AText);
  if (space == 0) return {AText, ""};
  return {Copy(AText, 1, space - 1), Trim(CopyView(AText, space + 1))};
}

// The type written before "const " ("NSString *" in `NSString * const Key;`)
// once a leading "extern" and a macro word such as FOUNDATION_EXPORT are set
// aside; empty when nothing but those stands there. AExternal tells whether
// either was there.
std::string TypeBeforeConst(const std::string& ABefore, bool& AExternal) {
  auto [word, rest] = SplitFirstWord(ABefore);
  AExternal = false;
  if (word == "extern") {
    AExternal = true;
    std::tie(word, rest) = SplitFirstWord(rest);
  }
  if (IsUpperCaseWord(word)) {
    AExternal = true;
    std::tie(word, rest) = SplitFirstWord(rest);
  }
  // A storage class there ("static const int X") means the type follows "const ".
  if (word.empty() || word == "static") return "";
  return rest.empty() ? word : word + " " + rest;
}

// The first word of AText (a C type of several words whole), up to one of
// ABlanks, and what GetDataType gathers after it become the constant's type;
// AText keeps the rest. Without a blank nothing is read.
void ReadType(std::string_view& AText, TOCConstStruct& AOCConstStruct, std::string_view ABlanks = " ") {
  const std::size_t blank = AText.find_first_of(ABlanks, SeveralWordTypeLength(AText));
  if (blank == std::string_view::npos) return;
  AOCConstStruct.ConstDataType = Trim(AText.substr(0, blank));
  AText = TrimView(AText.substr(blank + 1));
  GetDataType(AText, AOCConstStruct.ConstDataType, ElementBlockTypes(&AOCConstStruct));
}

}  // namespace

void ExtractOCConst(std::string ACodeLine, TOCConstStruct& AOCConstStruct) {
  TOCConstStruct& e = AOCConstStruct;
  const std::string_view codeLine = e.StoreOCCodeLine(std::move(ACodeLine));

  std::string room;
  std::string_view t = DeclarationCodeView(codeLine, e.Note, room);
  if (t.empty()) return;

  if (const int p = Pos("extern ", t); p > 0) {
    e.ConstType = "extern";
    t = TrimView(CopyView(t, p + 7));
  }
  bool typeRead = false;
  std::string_view typeBlanks = " ";
  // A "const " behind a "(" qualifies a parameter of a block or function
  // pointer, not the declared name.
  if (const int p = Pos("const ", t); p > 0 && Pos("(", CopyView(t, 1, p - 1)) == 0) {
    const std::string before = Trim(CopyView(t, 1, p - 1));
    t = TrimView(CopyView(t, p + 6));
    bool external = false;
    if (std::string type = TypeBeforeConst(before, external); !type.empty()) {
      // `extern NSString * const Key;`: the type stands before "const ", the
      // name after it.
      if (external) e.ConstType = "extern";
      // All of that text is the type, a single word as well.
      std::string_view typeRest = type;
      ReadType(typeRest, e);
      if (e.ConstDataType.empty()) e.ConstDataType = typeRest;
      else if (!typeRest.empty()) e.ConstDataType.append(" ").append(typeRest);
      typeRead = true;
    } else {
      // `FOUNDATION_EXPORT const double X;` is exported as `double const X`
      // is; `GS_EXPORT const char *` alone is the return type of a function
      // declared on the next line.
      e.ConstType = external && Contains(t, ";") ? "extern" : before;
    }
  } else if (e.ConstType.empty()) {
    // `APPKIT_EXPORT NSString *Notice;`: an external variable without
    // "extern", its words parted by blanks or tabs as the line kind allows.
    const std::string_view word = t.substr(0, t.find_first_of(" \t"));
    if (IsExportMacroWord(word)) {
      e.ConstType = "extern";
      typeBlanks = " \t";
      t = TrimView(t.substr(word.size()));
    }
  }
  if (!typeRead) ReadType(t, e, typeBlanks);

  ReadNameBefore(t, ';', e.ConstName, e.ConstDataType);
}

void TOCConstStruct::Clear() {
  TOCCodeLineElementStruct::Clear();
  ConstType.clear();
  ConstName.clear();
  ConstDataType.clear();
}

void TOCConstStruct::ParseOCCodeLine(std::string ACodeLine) { ExtractOCConst(std::move(ACodeLine), *this); }

void TOCConstStruct::WriteLayout(LineSink& ASink) const {
  CommentObjectiveCCodeLinesToODCodeLines(ASink);
  const std::string pascalType = ConvertOCTypeToODType(ConstDataType, nullptr, ASink.Names());
  if (ConstType == "extern") {
    ASink.Add("function ", ConstName, ":", pascalType, ";", Note);
  } else {
    ASink.Add(ConstName, "=", pascalType, ";", Note);
  }
}

std::string TOCConstStruct::GetImple(const std::string& ALibPath, const TypeNames& ANames) const {
  if (ConstType != "extern") return "";
  const std::string pascalType = ConvertOCTypeToODType(ConstDataType, nullptr, ANames);
  return Concat("function ", ConstName, ":", pascalType, ";\r\nbegin\r\n\tResult:=Cocoa", pascalType, "Const(",
                ALibPath, ", '", ConstName, "');\r\nend;\r\n");
}

}  // namespace korvane
