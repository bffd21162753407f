/*
 * Splits the head line of an "@interface" into class name, superclass, protocols or category name,
 * and flags for "{" and ";". ExtractOCClassName stores the line, drops its note, skips the keyword
 * and reads one of two shapes: "Name : Parent <Protocols>" or "Name (Category)". InterfaceName and
 * InterfaceParentName then derive the Pascal interface's name and parent from those fields.
 */
#include "elements/TOCClassNameStruct.h"

#include <algorithm>

#include "lineservices/LineClassification.h"
#include "lineservices/TextPrimitives.h"

namespace korvane {

namespace {

// Sets both flags from T and returns T trimmed before the first of AStop,
// "{" and ";" that it holds, or all of T.
std::string HeadPart(std::string_view T, const char* AStop, TOCClassNameStruct& AHead) {
  // Pos counts from 1 and gives 0 when the text is absent, so each p - 1 below is the length
  // before the sign.
  const int stop = Pos(AStop, T);
  const int brace = Pos("{", T);
  const int end = Pos(";", T);
  AHead.ClassHasPrivateMember = brace > 0;
  AHead.ClassHasEnd = end > 0;
  for (const int p : {stop, brace, end}) {
    if (p > 0) return Trim(CopyView(T, 1, p - 1));
  }
  return Trim(T);
}

}  // namespace

void ExtractOCClassName(std::string ACodeLine, TOCClassNameStruct& AOCClassNameStruct) {
  TOCClassNameStruct& e = AOCClassNameStruct;
  const std::string_view codeLine = e.StoreOCCodeLine(std::move(ACodeLine));

  std::string_view t = RemoveNoteView(TrimView(codeLine), e.Note);
  if (t.empty()) return;
  // 10 is the length of "@interface", the word the line is expected to begin with.
  t = TrimView(Utf8DropFront(t, 10));  // after "@interface"

  if (const int colon = Pos(":", t); colon > 0) {
    e._ClassName = Trim(CopyView(t, 1, colon - 1));
    t = TrimView(CopyView(t, colon + 1));
    e.ClassParentClassName = HeadPart(t, "(", e);
    // For "NSObject <A, B>" the protocols become "<A, B>" and the parent "NSObject".
    if (const int angle = Pos("<", e.ClassParentClassName); angle > 0) {
      e.ClassParentProtocols = Trim(CopyView(e.ClassParentClassName, angle));
      e.ClassParentClassName = Trim(CopyView(e.ClassParentClassName, 1, angle - 1));
    }
  } else if (const int paren = Pos("(", t); paren > 0) {
    e._ClassName = Trim(CopyView(t, 1, paren - 1));
    t = TrimView(CopyView(t, paren + 1));
    // Only a head whose ")" closes on this line can be a category.
    const bool closed = Pos(")", t) > 0;
    e.ClassParentProtocols = HeadPart(t, ")", e);
    e.ClassIsCategory = closed && IsIdentifier(e._ClassName) &&
                        (e.ClassParentProtocols.empty() || IsIdentifier(e.ClassParentProtocols));
  }
}

void TOCClassNameStruct::Clear() {
  TOCCodeLineElementStruct::Clear();
  _ClassName.clear();
  ClassParentClassName.clear();
  ClassParentProtocols.clear();
  ClassHasPrivateMember = false;
  ClassHasEnd = false;
  ClassIsCategory = false;
}

void TOCClassNameStruct::ParseOCCodeLine(std::string ACodeLine) { ExtractOCClassName(std::move(ACodeLine), *this); }

std::string TOCClassNameStruct::InterfaceName() const {
  if (!ClassIsCategory) return _ClassName;
  // "Foo (Bar)" gives "FooBar", while the class extension "Foo ()" gives "FooExtension".
  return Concat(_ClassName, ClassParentProtocols.empty() ? "Extension" : ClassParentProtocols);
}

const std::string& TOCClassNameStruct::InterfaceParentName() const {
  return ClassIsCategory ? _ClassName : ClassParentClassName;
}

}  // namespace korvane
