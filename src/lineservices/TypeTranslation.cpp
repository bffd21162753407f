#include "lineservices/TypeTranslation.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "lineservices/BracketNameHelpers.h"
#include "lineservices/ConversionState.h"
#include "lineservices/KeywordTypes.h"
#include "lineservices/TextPrimitives.h"

namespace korvane {

namespace {

// Block types nest through their parameters (a block parameter of a block
// parameter ...); each level reads the rest of the text again. Beyond this
// depth, far past any real header, a declarator stays plain text, so absurd
// nesting cannot make a conversion take quadratic time and memory.
constexpr int kMaxBlockTypeDepth = 32;

// The text after the first `count` bytes, trimmed (empty past the end).
std::string_view TrimmedAfter(std::string_view s, std::size_t count) {
  return TrimView(s.substr(std::min(count, s.size())));
}

// "instancetype" named as the owner names it, also behind or before
// qualifier words ("nullable instancetype", "instancetype _Nonnull"): the
// words become comments, as Pascal cannot express them. Any other type is
// returned as it is.
std::string NamedInstancetype(const std::string& AType, const InstancetypeNamer& AOwner) {
  static constexpr std::array<std::string_view, 10> kQualifiers = {
      "nullable",         "_Nullable",         "__nullable",      "nonnull",  "_Nonnull", "__nonnull",
      "null_unspecified", "_Null_unspecified", "null_resettable", "__kindof"};
  std::string named;
  bool found = false;
  std::size_t at = 0;
  while (at < AType.size()) {
    const std::size_t end = std::min(AType.find_first_of(" \t", at), AType.size());
    const std::string_view word = std::string_view(AType).substr(at, end - at);
    at = end + 1;
    if (word.empty()) continue;
    if (word == "instancetype" && !found) {
      found = true;
    } else if (std::ranges::find(kQualifiers, word) != kQualifiers.end()) {
      named.append("{").append(word).append("} ");
    } else {
      return AType;
    }
  }
  return found ? named + AOwner.InstancetypeName("instancetype") : AType;
}

// C words that are no type name a header declares: a pointer to a pointer
// to one of them has no "P" name of its own.
bool IsCTypeWord(std::string_view AName) {
  static constexpr std::array<std::string_view, 7> kWords = {"char", "int", "float", "double",
                                                             "bool", "_Bool", "id"};
  return std::ranges::find(kWords, AName) != kWords.end();
}

// Whether a star stands outside the type's generic arguments and comments,
// where Pascal cannot hold it.
bool HasBareStar(std::string_view AType) {
  int depth = 0;
  for (const char c : AType) {
    if (c == '{' || c == '<') ++depth;
    if ((c == '}' || c == '>') && depth > 0) --depth;
    if (c == '*' && depth == 0) return true;
  }
  return false;
}

// What C alone decides about a type: one named by keywords ("unsigned int",
// "struct Name", "void"), a pointer to such a type, and a pointer to a
// pointer, which Pascal holds as a pointer type the unit declares ("P" + the
// name) or as an untyped pointer, as it holds any other type that would keep
// a star. Empty when the Objective-C rules decide.
std::string TranslateCType(std::string_view AType, const TypeNames& ANames) {
  // The nullability comments the marker step put in front stay in front.
  std::size_t commentsEnd = 0;
  while (commentsEnd < AType.size() && AType[commentsEnd] == '{') {
    const std::size_t close = AType.find('}', commentsEnd);
    if (close == std::string_view::npos) break;
    commentsEnd = close + 1;
  }
  std::string_view base = TrimView(AType.substr(commentsEnd));
  int stars = 0;
  while (!base.empty() && base.back() == '*') {
    ++stars;
    base = TrimView(base.substr(0, base.size() - 1));
  }
  std::string r(AType.substr(0, commentsEnd));
  if (const KeywordType keyword = ReadKeywordType(base); keyword.Length > 0 && keyword.Length == base.size()) {
    r += stars > 0 ? std::string_view("Pointer") : keyword.PascalType;
  } else if (stars > 1 && IsIdentifier(base) && !IsCTypeWord(base)) {
    const std::string pointer = Concat("P", base);
    ANames.AddPointer(pointer);
    r += pointer;
  } else if (stars > 1 || HasBareStar(base)) {
    r += "Pointer";
  } else {
    return {};
  }
  ANames.Add(r);
  return r;
}

void GatherDataType(std::string_view& ATrimedCodeLine, std::string& ADataType,
                    const BlockTypeDeclarer* ABlockTypes, int ADepth) {
  std::string_view& line = ATrimedCodeLine;
  while (!line.empty()) {
    if (line[0] == '*') {
      ADataType += '*';
      line = TrimmedAfter(line, 1);
    } else if (line[0] == '<' || Contains(ADataType, "<")) {
      // A type whose angle brackets are already closed, such as the
      // "id<NSCopying>" of "(id<NSCopying>)key:(id<Other>)b", takes nothing
      // from the line: its ">" is not the one further on. A nested type such
      // as "NSArray<id<P>" is still open.
      const bool closed = line[0] != '<' && std::ranges::count(ADataType, '<') <=
                                                std::ranges::count(ADataType, '>');
      const int k = closed ? 0 : Pos(">", line);
      ADataType += line.substr(0, static_cast<std::size_t>(k));
      BraceAngles(ADataType);
      // Without a ">" the line would never shrink: the rest belongs to the type.
      if (k == 0 && line[0] == '<') {
        ADataType += AnsiReplaceStr(line, "<", "{");
        line = {};
        break;
      }
      line = TrimmedAfter(line, static_cast<std::size_t>(k));
    } else if (StartsWith(line, "_Nullable")) {
      line = TrimmedAfter(line, 9);
    } else if (ADataType == "IBOutlet" || ADataType == "IBInspectable") {
      const int p = Pos(" ", line);
      // Without a space the marker has no type after it: stop here.
      if (p == 0) break;
      ADataType = Trim(line.substr(0, static_cast<std::size_t>(p - 1)));
      line = TrimmedAfter(line, static_cast<std::size_t>(p));
    } else if (StartsWith(line, "__nullable")) {
      line = TrimmedAfter(line, 10);
    } else if (!ABlockTypes || line[0] != '(' || ADepth >= kMaxBlockTypeDepth) {
      break;
    } else {
      const int k = FindBracketPairEnd('(', ')', line, 2);
      if (k <= 0) break;
      const std::string declarator(line.substr(0, static_cast<std::size_t>(k)));
      line = TrimmedAfter(line, static_cast<std::size_t>(k));
      ADataType = ABlockTypes->Declare(ADataType + " " + declarator, ADepth + 1);
    }
  }
}

}  // namespace

void BraceAngles(std::string& AType) {
  std::ranges::replace(AType, '<', '{');
  std::ranges::replace(AType, '>', '}');
}

void GetDataType(std::string_view& ATrimedCodeLine, std::string& ADataType) {
  GatherDataType(ATrimedCodeLine, ADataType, nullptr, 0);
}

void GetDataType(std::string_view& ATrimedCodeLine, std::string& ADataType,
                 const BlockTypeDeclarer& ABlockTypes, int ADepth) {
  GatherDataType(ATrimedCodeLine, ADataType, &ABlockTypes, ADepth);
}

namespace {

// The type with its nullability markers taken out and put in front as
// comments; AUnmarked holds the text when a marker was taken out.
std::string_view WithNullabilityInFront(std::string_view AType, std::string& AUnmarked) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kNullability = {{
      {"_Nonnull", "{_Nonnull}"}, {"_Nullable", "{_Nullable}"}, {"nullable", "{nullable}"}}};
  // Every marker holds "ull": most types are passed over with one search.
  if (!Contains(AType, "ull")) return AType;
  for (const auto& [marker, braced] : kNullability) {
    if (Contains(AType, marker)) {
      AUnmarked = std::string(braced) + AnsiReplaceStr(AType, marker, "");
      AType = AUnmarked;
    }
  }
  return AType;
}

// The Pascal name of a basic C type, or the type itself.
std::string_view BasicType(std::string_view AType) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kBasicTypes = {{
      {"int", "Integer"},
      {"BOOL", "Boolean"},
      {"bool", "Boolean"},
      {"float", "single"},
      {"uint8_t", "Byte"},
      {"int32_t", "Integer"}}};
  for (const auto& [from, to] : kBasicTypes) {
    if (AType == from) return to;
  }
  return AType;
}

// "<" becomes "{<" and ">" becomes ">}", in one pass.
std::string BracedAngles(const std::string& AType) {
  std::string braced;
  braced.reserve(AType.size() + 4);
  for (const char c : AType) {
    if (c == '<') braced += '{';
    braced += c;
    if (c == '>') braced += '}';
  }
  return braced;
}

}  // namespace

std::string ConvertOCTypeToODType(const std::string& AOCDataType, const InstancetypeNamer* Owner,
                                  const TypeNames& ANames) {
  if (Owner && Contains(AOCDataType, "instancetype") && AOCDataType != "instancetype") {
    if (std::string named = NamedInstancetype(AOCDataType, *Owner); named != AOCDataType) {
      ANames.Add(named);
      return named;
    }
  }
  // Read through a view; a copy is made only when markers are taken out.
  std::string unmarked;
  std::string_view type = TrimView(WithNullabilityInFront(AOCDataType, unmarked));
  if (std::string r = TranslateCType(type, ANames); !r.empty()) return r;

  bool hadStar = false;
  if (!type.empty() && type.back() == '*') {
    hadStar = true;
    type = TrimView(type.substr(0, type.size() - 1));
  }
  // Mapped before the copy is made: most types are no basic type.
  std::string r(BasicType(type));

  if (r == "instancetype" && Owner) r = Owner->InstancetypeName(r);

  ANames.Add(r);

  if (StartsWith(r, "id<") || StartsWith(r, "id ")) {
    const int open = Pos("<", AOCDataType);
    const int close = Pos(">", AOCDataType);
    std::string name;
    if (open > 0 && close > 0) name = Trim(CopyView(AOCDataType, open + 1, close - open - 1));
    r = "P" + name;
    ANames.AddPointer(r);
    return r + "{id<" + name + ">}";
  }

  if (SameText(r, "Class")) {
    r = "P" + r;
    ANames.AddPointer(r);
  }

  if (hadStar && r == "NSDictionary") {
    r = "P" + r;
    ANames.AddPointer(r);
  }

  if (Contains(r, "<") && Contains(r, ">")) r = BracedAngles(r);
  return r;
}

std::string ConvertTypedefTargetType(const std::string& AOCDataType, const TypeNames& ANames) {
  // Elsewhere an object's star is dropped; here the alias would then name
  // the thing pointed to instead of the pointer.
  if (TrimView(AOCDataType).ends_with('*')) return "Pointer";
  return ConvertOCTypeToODType(AOCDataType, nullptr, ANames);
}

}  // namespace korvane
