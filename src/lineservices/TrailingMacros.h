// Macros written after a declarator, as SDK headers mark availability and
// Swift names: `NSString *const Key API_AVAILABLE(ios(13.0));`,
// `} NS_SWIFT_NAME(Layout);`, `void F(void) __attribute__((deprecated));`.
// Pascal has no place for them: the parsers read the declaration without
// them, and the echo of the header line keeps them.
#pragma once

#include <string>
#include <string_view>

namespace korvane {

// What the macros follow: a type and a name (a constant, typedef, C function
// or the closing line of an enumeration or struct, whose "}" stands for the
// type), a name alone (an enumeration value), or a method's selector and
// parameters (its bracketed result type stands for the type).
enum class Declarator { Typed, Named, Method };

// Cuts the macros standing between the declarator and the ";", ",", "=" or
// "{" (or the end) out of ACode: upper-case words and words beginning with
// "__", each with or without a bracketed argument list. Macros before the
// declarator (export and availability macros, a macro used as the type) stay.
// Returns true and the code without the macros in ACut when there are some.
bool CutTrailingMacros(std::string_view ACode, Declarator AKind, std::string& ACut);

// The line with the macros after its declarator cut out of its code part;
// its comment stays.
std::string WithoutTrailingMacros(std::string_view ALine, Declarator AKind);

// The code part of a declaration line, as RemoveNoteView(TrimView(ALine))
// gives it (the comment goes to ANote), without the macros after its
// declarator. The result views ALine, or ARoom when macros were cut.
std::string_view DeclarationCodeView(std::string_view ALine, std::string& ANote, std::string& ARoom,
                                     Declarator AKind = Declarator::Typed);

}  // namespace korvane
