/*
 * Builds a synthetic Objective-C header from a seed. A Writer holds one splitmix64 Random, a
 * two-letter prefix taken from the seed, the growing text and a name counter. Header writes a
 * fixed preamble, then appends randomly chosen declarations until the text reaches the requested
 * size, and closes the nonnull region. Every choice draws from the one Random, so the order of
 * draws fixes the text: the same seed and size give the same header, and reordering any Pick or
 * Chance changes every line after it. Comment text mixes in non-ASCII words and phrases, while
 * identifiers stay ASCII.
 */
#include "HeaderGenerator.h"

#include <array>
#include <string_view>

namespace korvane::bench {

namespace {

// splitmix64: the same sequence on every platform and standard library.
class Random {
 public:
  // The seed becomes the state as it is; each Next first adds a constant to it and then scrambles
  // the sum with shifts, xors and multiplies.
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // 0 .. n-1
  std::size_t Below(std::size_t n) { return static_cast<std::size_t>(Next() % n); }
  // True when Below(100) lands in 0..percent-1: Chance(30) holds for 30 of the 100 values,
  // Chance(0) never and Chance(100) always.
  bool Chance(int percent) { return Below(100) < static_cast<std::size_t>(percent); }

  // The index comes from Below(N), with N taken from the array's type, so each entry is equally
  // likely up to the modulo in Below.
  template <typename T, std::size_t N>
  const T& Pick(const std::array<T, N>& items) {
    return items[Below(N)];
  }

 private:
  std::uint64_t state_;
};

// The middle part of every new type name, between the prefix and the counter.
constexpr std::array<std::string_view, 16> kNouns = {
    "View",    "Layer",  "Session", "Request", "Record",  "Camera",  "Route",  "Marker",
    "Overlay", "Player", "Track",   "Account", "Payment", "Message", "Sensor", "Region"};

constexpr std::array<std::string_view, 12> kWords = {
    "Position", "Größe",  "Durée",  "señal",   "Tiefe",    "Öffnung",
    "état",     "Ebene",  "delay",  "Zähler",  "visible",  "Übergang"};

// Words for identifiers: ASCII, as identifiers are.
constexpr std::array<std::string_view, 12> kIdentifierWords = {
    "Position", "Size",  "Duration", "Signal", "Depth",   "Opening",
    "State",    "Level", "Delay",    "Count",  "Visible", "Transition"};

// Multi-byte UTF-8 text, including CJK, Cyrillic, an em dash and a four-byte emoji, so comment
// lines can hold characters of every UTF-8 length.
constexpr std::array<std::string_view, 10> kPhrases = {
    "Gibt die aktuelle Größe zurück.",
    "Renvoie la durée de l'animation en secondes.",
    "現在の位置を返します。",
    "Devuelve el número de elementos — puede ser 0.",
    "Wird aufgerufen, wenn sich der Zustand ändert.",
    "Calls the handler on the main queue 🚀 when done.",
    "Значение по умолчанию: NO.",
    "The object that acts as the delegate (weak).",
    "Use this method to configure the view before it appears.",
    "Ne pas appeler depuis un thread d'arrière-plan."};

// Objective-C types; those ending in "*" are pointers, which Property gives copy or strong and
// writes with no space before the name.
constexpr std::array<std::string_view, 14> kTypes = {
    "NSString *",          "NSInteger",         "CGFloat",          "BOOL",
    "NSUInteger",          "id",                "CGRect",           "NSArray<NSString *> *",
    "NSDictionary<NSString *, id> *", "NSData *", "CGPoint",        "double",
    "NSTimeInterval",      "NSError *"};

// Plain C types for struct fields, count typedefs and C functions.
constexpr std::array<std::string_view, 8> kCTypes = {
    "int", "float", "double", "unsigned int", "const char *", "int32_t", "uint8_t *", "size_t"};

class Writer {
 public:
  // random_ and prefix_ both start from the seed; the prefix uses the seed itself, not a draw, so
  // it costs no random value.
  explicit Writer(std::uint64_t seed) : random_(seed), prefix_(PrefixFor(seed)) {}

  // The size is checked only before each declaration, so the result passes minBytes by up to one
  // declaration plus the closing line; minBytes 0 gives the preamble and the closing line alone.
  std::string Header(std::size_t minBytes) {
    FileComment();
    Imports();
    Line("NS_ASSUME_NONNULL_BEGIN");
    Line("");
    while (out_.size() < minBytes) Declaration();
    Line("NS_ASSUME_NONNULL_END");
    return std::move(out_);
  }

 private:
  static std::string PrefixFor(std::uint64_t seed) {
    // The second letter is the seed modulo 26: seed 1000 gives 1000 % 26 = 12, so 'M' and the
    // prefix "ZM"; seeds 26 apart share a prefix.
    std::string prefix = "ZX";
    prefix[1] = static_cast<char>('A' + seed % 26);
    return prefix;
  }

  void Line(std::string_view text) {
    out_ += text;
    out_ += '\n';
  }

  // A new type name such as "ZQCamera12".
  std::string NewName() {
    // counter_ is incremented before use, so the first name ends in 1 and no two names in one
    // header are the same, even with the same noun.
    return prefix_ + std::string(random_.Pick(kNouns)) + std::to_string(++counter_);
  }

  std::string Word() { return std::string(random_.Pick(kWords)); }
  std::string Identifier() { return std::string(random_.Pick(kIdentifierWords)); }
  std::string Phrase() { return std::string(random_.Pick(kPhrases)); }

  std::string Member() {
    static constexpr std::array<std::string_view, 10> kMembers = {
        "title", "size", "delegate", "count", "origin", "duration", "enabled", "items", "color", "value"};
    std::string name(random_.Pick(kMembers));
    // Half the members get a number from 0 to 99; nothing stops the same member name appearing
    // twice in one interface.
    if (random_.Chance(50)) name += std::to_string(random_.Below(100));
    return name;
  }

  void FileComment() {
    Line("//");
    Line("//  " + prefix_ + "Kit.h");
    // Puts non-ASCII text in the file comment, before any declaration.
    Line("//  " + prefix_ + "Kit — Framework für " + Word() + " und " + Word());
    Line("//");
    Line("//  Copyright © 2024 Ørsted & Søn. All rights reserved.");
    Line("//");
    Line("");
  }

  void Imports() {
    Line("#import <Foundation/Foundation.h>");
    Line("#import <UIKit/UIKit.h>");
    Line("#import <CoreLocation/CoreLocation.h>");
    Line("#import \"" + prefix_ + "Types.h\"");
    Line("");
  }

  void Declaration() {
    // Cases 0 to 7 each come up in 1 of 14 draws, protocols in 2 of 14 and interfaces in the
    // remaining 4 (values 10 to 13).
    switch (random_.Below(14)) {
      case 0: DocComment(); break;
      case 1: Enum(); break;
      case 2: Struct(); break;
      case 3: Typedefs(); break;
      case 4: Defines(); break;
      case 5: Constants(); break;
      case 6: CFunctions(); break;
      case 7: Forwards(); break;
      case 8: case 9: Protocol(); break;
      default: Interface(); break;
    }
    Line("");
  }

  void DocComment() {
    Line("/**");
    Line(" * " + Phrase());
    // Zero, one or two more phrase lines after the first.
    for (std::size_t i = random_.Below(3); i > 0; --i) Line(" * " + Phrase());
    Line(" */");
    Line("#pragma mark - " + Word());
  }

  void Enum() {
    const std::string name = NewName() + "Style";
    Line("/// " + Phrase());
    // Six in ten enumerations use NS_ENUM, the rest NS_OPTIONS.
    if (random_.Chance(60)) {
      Line("typedef NS_ENUM(NSInteger, " + name + ") {");
    } else {
      Line("typedef NS_OPTIONS(NSUInteger, " + name + ") {");
    }
    // Three to eight values; four in ten get an explicit value of twice their position, so the
    // third (i = 2) reads "= 4".
    const std::size_t values = 3 + random_.Below(6);
    for (std::size_t i = 0; i < values; ++i) {
      std::string value = "    " + name + Identifier() + std::to_string(i);
      if (random_.Chance(40)) value += " = " + std::to_string(i * 2);
      value += ",";
      if (random_.Chance(50)) value += " // " + Phrase();
      Line(value);
    }
    Line("} API_AVAILABLE(ios(11.0));");
  }

  void Struct() {
    const std::string name = NewName() + "Info";
    Line("typedef struct {");
    // Two to five fields.
    const std::size_t fields = 2 + random_.Below(4);
    for (std::size_t i = 0; i < fields; ++i) {
      Line("    " + std::string(random_.Pick(kCTypes)) + " field" + std::to_string(i) + ";  // " + Word());
    }
    Line("} " + name + ";");
  }

  void Typedefs() {
    const std::string name = NewName();
    Line("typedef void (^" + name + "Handler)(" + std::string(random_.Pick(kTypes)) +
         " _Nullable result, NSError * _Nullable error);");
    Line("typedef NSString * " + name + "Key NS_TYPED_ENUM;");
    Line("typedef " + std::string(random_.Pick(kCTypes)) + " " + name + "Count;");
  }

  void Defines() {
    const std::string name = NewName();
    // counter_ still holds the number NewName just used, so the version macro shares that name's
    // number.
    Line("#define " + prefix_ + "_" + Identifier() + std::to_string(counter_) + "_VERSION " + std::to_string(random_.Below(1000)));
    Line("#define " + name + "DefaultName @\"" + Word() + "\"");
    // The draw is appended after "1.", so 7 gives 1.7 and 70 gives 1.70.
    Line("#define " + name + "Ratio 1." + std::to_string(random_.Below(100)));
  }

  void Constants() {
    const std::string name = NewName();
    Line("/// " + Phrase());
    Line("extern NSString * const " + name + "DidChangeNotification;");
    Line("FOUNDATION_EXPORT NSString *const " + name + "ErrorDomain API_AVAILABLE(ios(13.0));");
    Line("UIKIT_EXTERN const CGFloat " + name + "DefaultSpacing;");
  }

  void CFunctions() {
    const std::string name = NewName();
    Line("FOUNDATION_EXPORT " + std::string(random_.Pick(kCTypes)) + " " + name + "Make(" +
         std::string(random_.Pick(kCTypes)) + " value, int count);");
    Line("extern void " + name + "Reset(void);");
    // One C declaration spread over three lines, with the later parameters aligned under the
    // first.
    Line("FOUNDATION_EXPORT double " + name + "Distance(CGPoint from,");
    Line("                                  CGPoint to,");
    Line("                                  BOOL clamped);");
  }

  void Forwards() {
    // Three fresh names, used nowhere else in the header.
    Line("@class " + NewName() + ", " + NewName() + ";");
    Line("@protocol " + NewName() + "Delegate;");
  }

  void Property() {
    std::string type(random_.Pick(kTypes));
    std::string attributes = "nonatomic";
    // Only pointer types get copy or strong; value types keep nonatomic plus the optional readonly
    // and nullable.
    if (type.ends_with("*")) attributes += random_.Chance(50) ? ", copy" : ", strong";
    if (random_.Chance(30)) attributes += ", readonly";
    if (random_.Chance(20)) attributes += ", nullable";
    std::string line = "@property (" + attributes + ") " + type;
    // A pointer type already ends in "*", so the name follows it directly, as in "NSString
    // *title".
    if (!type.ends_with("*")) line += " ";
    line += Member() + ";";
    if (random_.Chance(30)) line += " // " + Phrase();
    Line(line);
  }

  void Method() {
    const std::string result(random_.Pick(kTypes));
    // About one method in seven (15 %) is a class method.
    const std::string head = std::string(random_.Chance(15) ? "+ (" : "- (") + result + ")";
    // Three shapes: a one-part getter, a two-part setter, or a three-line method whose last
    // parameter is a block.
    switch (random_.Below(3)) {
      case 0:
        Line(head + Member() + ";");
        break;
      case 1:
        Line(head + "set" + Identifier() + ":(" + std::string(random_.Pick(kTypes)) + ")value animated:(BOOL)animated;");
        break;
      default:
        Line(head + "perform" + Member() + "With:(" + std::string(random_.Pick(kTypes)) + ")first");
        Line("               options:(NSDictionary<NSString *, id> *)options");
        Line("            completion:(void (^ _Nullable)(BOOL finished))completion;");
        break;
    }
  }

  void Protocol() {
    const std::string name = NewName() + "Delegate";
    Line("/// " + Phrase());
    Line("@protocol " + name + " <NSObject>");
    Line("@required");
    // One to three required methods, then zero to two optional ones.
    for (std::size_t i = 1 + random_.Below(3); i > 0; --i) Method();
    Line("@optional");
    for (std::size_t i = random_.Below(3); i > 0; --i) Method();
    if (random_.Chance(50)) Property();
    Line("@end");
  }

  void Interface() {
    const std::string name = NewName();
    Line("/**");
    Line(" * " + Phrase());
    Line(" */");
    Line("API_AVAILABLE(ios(12.0))");
    Line("@interface " + name + " : " + (random_.Chance(50) ? "NSObject" : "UIView") + " <NSCopying>");
    // Two to six properties, then a designated initializer and an unavailable init.
    for (std::size_t i = 2 + random_.Below(5); i > 0; --i) Property();
    Line("");
    Line("- (instancetype)initWith" + Identifier() + ":(" + std::string(random_.Pick(kTypes)) +
         ")value NS_DESIGNATED_INITIALIZER;");
    Line("- (instancetype)init NS_UNAVAILABLE;");
    // Two to six methods, three in ten preceded by a doc line.
    for (std::size_t i = 2 + random_.Below(5); i > 0; --i) {
      if (random_.Chance(30)) Line("/// " + Phrase());
      Method();
    }
    Line("@end");
  }

  Random random_;
  std::string prefix_;
  std::string out_;
  // Counts the names made so far; NewName and Defines read it.
  std::size_t counter_ = 0;
};

}  // namespace

// A fresh Writer for each call, so the text depends only on the seed and minBytes.
std::string GenerateHeader(std::size_t minBytes, std::uint64_t seed) {
  return Writer(seed).Header(minBytes);
}

}  // namespace korvane::bench
