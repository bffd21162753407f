/*
 * Collects every class and protocol the header declares in one pass, then, as the walk reaches
 * each declaring line, sets its flag so a later forward declaration can sort its names into those
 * declared above and those still below.
 */
#include "headerconversion/DeclaredClasses.h"

#include <cctype>

#include "lineservices/TextPrimitives.h"

namespace korvane {

namespace {

bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$'; }

// The name right after `AKeyword` at the start of `ALine`, and what follows it.
bool ReadDeclaredName(std::string_view ALine, std::string_view AKeyword, std::string_view& AName,
                      std::string_view& ARest) {
  // The keyword must be followed by a non-name character, so "@interfaceX Foo" is no match, and a
  // keyword alone at the line's end is none either.
  if (!StartsWith(ALine, AKeyword) || ALine.size() == AKeyword.size() || IsNameChar(ALine[AKeyword.size()])) {
    return false;
  }
  const std::string_view after = TrimView(ALine.substr(AKeyword.size()));
  std::size_t end = 0;
  while (end < after.size() && IsNameChar(after[end])) ++end;
  if (end == 0) return false;
  AName = after.substr(0, end);
  ARest = TrimView(after.substr(end));
  return true;
}

// The class or protocol a line declares: "@interface Name" that is no
// category or extension, "@protocol Name" that is no forward declaration.
std::string_view DeclaredBy(std::string_view ALine) {
  const std::string_view t = TrimView(ALine);
  std::string_view name;
  std::string_view rest;
  if (t.empty() || t[0] != '@') return {};
  if (ReadDeclaredName(t, "@interface", name, rest)) return StartsWith(rest, "(") ? std::string_view() : name;
  if (ReadDeclaredName(t, "@protocol", name, rest)) {
    // ";" marks "@protocol Foo;" and "," a list such as "@protocol Foo, Bar;", both forward
    // declarations rather than definitions.
    return StartsWith(rest, ";") || StartsWith(rest, ",") ? std::string_view() : name;
  }
  return {};
}

}  // namespace

DeclaredClasses::DeclaredClasses(const TextLines& ALines) {
  for (int i = 0; i < ALines.Count(); ++i) {
    // try_emplace keeps one entry for a name declared twice, and every flag starts false until the
    // walk reaches that name's line.
    if (const std::string_view name = DeclaredBy(ALines[i]); !name.empty()) reached_.try_emplace(name, false);
  }
}

void DeclaredClasses::Reached(std::string_view ALine) {
  // A header that declares nothing skips the parse of each reached line.
  if (reached_.empty()) return;
  if (const std::string_view name = DeclaredBy(ALine); !name.empty()) {
    if (const auto declared = reached_.find(name); declared != reached_.end()) declared->second = true;
  }
}

void DeclaredClasses::Mark(TOCClassPreDeclareStruct& AForward) const {
  if (reached_.empty() || AForward.OCClassName.empty()) return;
  LineList names;
  names.SetCommaText(AForward.OCClassName);
  for (const auto& name : names) {
    const auto declared = reached_.find(name);
    if (declared == reached_.end()) continue;
    if (declared->second) {
      AForward.DeclaredAbove.push_back(name);
    } else {
      AForward.DeclaredBelow.push_back(name);
    }
  }
}

}  // namespace korvane
