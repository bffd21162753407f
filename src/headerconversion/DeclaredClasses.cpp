#include "headerconversion/DeclaredClasses.h"

#include <cctype>
#include <string_view>

#include "lineservices/TextPrimitives.h"

namespace korvane {

namespace {

bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$'; }

// The name right after `AKeyword` at the start of `ALine`, and what follows it.
bool ReadDeclaredName(std::string_view ALine, std::string_view AKeyword, std::string_view& AName,
                      std::string_view& ARest) {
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

}  // namespace

DeclaredClasses ClassesDeclaredIn(const LineList& ALines) {
  DeclaredClasses names;
  std::string_view name;
  std::string_view rest;
  for (const std::string_view line : ALines) {
    const std::string_view t = TrimView(line);
    if (t.empty() || t[0] != '@') continue;
    if (ReadDeclaredName(t, "@interface", name, rest)) {
      if (!StartsWith(rest, "(")) names.emplace(name);
    } else if (ReadDeclaredName(t, "@protocol", name, rest)) {
      if (!StartsWith(rest, ";") && !StartsWith(rest, ",")) names.emplace(name);
    }
  }
  return names;
}

void MarkDeclaredInHeader(TOCClassPreDeclareStruct& AForward, const DeclaredClasses& ANames) {
  if (ANames.empty() || AForward.OCClassName.empty()) return;
  LineList names;
  names.SetCommaText(AForward.OCClassName);
  for (const auto& name : names) {
    if (ANames.contains(name)) AForward.DeclaredInHeader.push_back(name);
  }
}

}  // namespace korvane
