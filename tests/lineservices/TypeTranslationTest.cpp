/*
 * Checks type translation from Objective-C and C to Pascal: GetDataType gathering a type from the
 * text after its first word, ConvertOCTypeToODType and ConvertTypedefTargetType turning gathered
 * text into a Pascal type, and the helpers that find how far a type of several words reaches. Each
 * test resets the conversion state and passes names_, so pointer types met during translation are
 * recorded into met_ where they can be read back. Block declarators are named by a
 * BlockTypeDeclarer and instancetype by an InstancetypeNamer, both supplied by the tests.
 */
#include <gtest/gtest.h>

#include "lineservices/ConversionState.h"
#include "lineservices/KeywordTypes.h"
#include "lineservices/TypeTranslation.h"

namespace korvane {
namespace {

using Lines = std::vector<std::string>;

// A declarer that names no block.
struct NoBlockNames : BlockTypeDeclarer {
  // Answers an empty string whatever block type or depth it is given.
  std::string Declare(const std::string& /*ABlockType*/, int /*ADepth*/) const override { return {}; }
};
const NoBlockNames kNoBlockNames;

class TypeTranslationTest : public ::testing::Test {
 protected:
  // Clearing the conversion state first lets a test check that its lists stay empty whatever
  // earlier tests did.
  void SetUp() override { ConversionState().Reset(); }
  // What translation records goes here, not into the conversion state.
  TypeNameLists met_;
  // Members are initialized in declaration order, so met_ exists before its Recorder is taken
  // here; declaring names_ first would call Recorder on an unbuilt object.
  TypeNames names_ = met_.Recorder();
};

TEST_F(TypeTranslationTest, GetDataTypeGathersTheRestOfTheType) {
  struct Case {
    std::string type, line;
    bool checkEvent;
    std::string gatheredType, rest;
  };
  // The gathered type takes every star, turns angle brackets into braces, drops nullability words
  // and replaces an IBOutlet or IBInspectable marker by the word after it, while line keeps what
  // follows the gathered part.
  const Case cases[] = {
      {"NSString", "* _Nullable name;", true, "NSString*", "name;"},
      {"NSString", "*_Nullable*x", true, "NSString**", "x"},
      {"NSString", "__nullable name;", true, "NSString", "name;"},
      {"IBOutlet", "UILabel *label;", true, "UILabel*", "label;"},
      {"IBInspectable", "CGFloat width;", true, "CGFloat", "width;"},
      {"NSArray<NSString", "*> *items;", true, "NSArray{NSString*}*", "items;"},
      {"NSArray", "<NSString *> *items;", true, "NSArray{NSString *}*", "items;"},
      {"id<NSCopying>", "foo;", true, "id{NSCopying}", "foo;"},
      {"NSArray<id<P>", "> x", true, "NSArray{id{P}}", "x"},
      // A type that arrives with its angle brackets closed keeps the rest of
      // the line, even when a later ">" stands on it; an open one still takes
      // up to it.
      {"id<NSCopying>", "key:(id<Other>)b;", true, "id{NSCopying}", "key:(id<Other>)b;"},
      {"NSArray<NSString *> *", "items:(NSArray<NSNumber *> *)x;", true, "NSArray{NSString *} *",
       "items:(NSArray<NSNumber *> *)x;"},
      {"id<UITableViewDelegate>", "delegate;", true, "id{UITableViewDelegate}", "delegate;"},
      {"NSDictionary", "<NSString *, id> *map;", true, "NSDictionary{NSString *, id}*", "map;"},
      {"void", "(^handler)(BOOL finished);", false, "void", "(^handler)(BOOL finished);"},
      {"void", "(^h)(int", true, "void", "(^h)(int"},  // unclosed: left as it was
      {"int", "count;", true, "int", "count;"},
      {"int", " count;", true, "int", " count;"},  // not trimmed by the scan itself
      {"int", "", true, "int", ""},
      // The two inputs that would make the scan stand still end it:
      {"IBOutlet", "label;", true, "IBOutlet", "label;"},           // marker, no space after
      {"NSArray", "<NSString *", true, "NSArray{NSString *", ""},  // "<" without ">"
  };
  for (const auto& c : cases) {
    std::string type = c.type;
    std::string_view line = c.line;
    // Without a declarer the block declarator after void is not gathered and stays on the line.
    if (c.checkEvent) {
      GetDataType(line, type, kNoBlockNames);
    } else {
      GetDataType(line, type);
    }
    EXPECT_EQ(type, c.gatheredType) << c.type << " | " << c.line;
    EXPECT_EQ(line, c.rest) << c.type << " | " << c.line;
  }
}

TEST_F(TypeTranslationTest, GetDataTypeHandsBlockDeclaratorsToTheDeclarerUpToTheDepthBound) {
  // Records what it is asked to declare and names each block "TBlock".
  struct Recorder : BlockTypeDeclarer {
    // Mutable because Declare is const; it records each call so the test can compare the block
    // types and depths asked for.
    mutable std::vector<std::pair<std::string, int>> asked;
    std::string Declare(const std::string& ABlockType, int ADepth) const override {
      asked.emplace_back(ABlockType, ADepth);
      return "TBlock";
    }
  };
  const Recorder blocks;
  std::string type = "void";
  std::string_view line = "(^done)(BOOL ok) name;";
  // With no depth given the declarer is asked for "void (^done)(BOOL ok)" at depth 1; the type
  // becomes its answer and the line moves past the declarator and the space after it.
  GetDataType(line, type, blocks);
  EXPECT_EQ(type, "TBlock");
  EXPECT_EQ(line, "name;");

  type = "int";
  line = "(^inner)(void)";
  // Depth 31 reaches the declarer as 32, one more than passed, which is still inside the bound.
  GetDataType(line, type, blocks, 31);
  EXPECT_EQ(blocks.asked, (std::vector<std::pair<std::string, int>>{{"void (^done)(BOOL ok)", 1},
                                                                    {"int (^inner)(void)", 32}}));

  // At the bound the declarator stays text for the caller.
  type = "int";
  line = "(^deep)(void)";
  // Passed 32, the next depth would be 33, so the declarer is not asked and both type and line
  // stay as they were.
  GetDataType(line, type, blocks, 32);
  EXPECT_EQ(type, "int");
  EXPECT_EQ(line, "(^deep)(void)");
  EXPECT_EQ(blocks.asked.size(), 2u);
}

TEST_F(TypeTranslationTest, ConvertOCTypeToODTypeTranslatesTypes) {
  struct Case {
    std::string from, to;
  };
  // Stars are dropped, nullability words become brace comments before the type, and generic
  // arguments are kept inside braces, so none of these records a pointer type.
  const Case cases[] = {
      // A basic C type is translated by its whole name only (BOOL and float
      // show in the element tests' declarations).
      {"int", "Integer"},
      {"bool", "Boolean"},
      {"uint8_t", "Byte"},
      {"int32_t", "Integer"},
      {"long long", "Int64"},
      {"NSInteger", "NSInteger"},
      {"Int", "Int"},
      {"int*", "Integer"},
      {"NSString *", "NSString"},
      {"NSString * _Nullable", "{_Nullable}NSString"},
      {"nullable NSString *", "{nullable} NSString"},
      {"NSString * _Nonnull", "{_Nonnull}NSString"},
      {"_Nonnull id _Nullable", "{_Nullable}{_Nonnull} id"},
      {"NSDictionary", "NSDictionary"},
      {"id", "id"},
      {"instancetype", "instancetype"},
      {"NSArray<NSString *>", "NSArray{<NSString *>}"},
      {"NSArray<NSString *> *", "NSArray{<NSString *>}"},
      {"NSArray{NSString*}*", "NSArray{NSString*}"},
      {"", ""},
      {"\xE7\xB1\xBB\xE5\x9E\x8B *", "\xE7\xB1\xBB\xE5\x9E\x8B"},
  };
  for (const auto& c : cases) EXPECT_EQ(ConvertOCTypeToODType(c.from, nullptr, names_), c.to) << c.from;
  EXPECT_TRUE(met_.pointers.Empty());
}

TEST_F(TypeTranslationTest, ConvertOCTypeToODTypeRecordsPointerTypesOnce) {
  struct Case {
    std::string from, to;
  };
  // Object pointers, Class and protocol-qualified id become P-names; a repeated Class or "id
  // <NSCopying>" is recorded only once, and the nullable id keeps its brackets inside braces and
  // is recorded only in all, with its qualifier in front.
  const Case cases[] = {
      {"NSDictionary *", "PNSDictionary"},
      {"Class", "PClass"},
      {"class", "Pclass"},
      {"Class", "PClass"},
      {"id <NSCopying>", "PNSCopying{id<NSCopying>}"},
      {"id<UITableViewDelegate>", "PUITableViewDelegate{id<UITableViewDelegate>}"},
      {"id<UITableViewDelegate> _Nullable", "{_Nullable}id{<UITableViewDelegate>}"},
      {"id <NSCopying>", "PNSCopying{id<NSCopying>}"},
  };
  for (const auto& c : cases) EXPECT_EQ(ConvertOCTypeToODType(c.from, nullptr, names_), c.to) << c.from;
  EXPECT_EQ(met_.pointers.Lines(),
            (Lines{"PNSDictionary", "PClass", "PNSCopying", "PUITableViewDelegate"}));
  // all keeps the types as they were written, before translation, in the order first met.
  EXPECT_EQ(met_.all.Lines(),
            (Lines{"NSDictionary", "Class", "id <NSCopying>", "id<UITableViewDelegate>",
                   "{_Nullable}id<UITableViewDelegate>"}));
  EXPECT_TRUE(ConversionState().ParsedPointerDataTypes.Empty()) << "recorded only where asked";
  EXPECT_TRUE(ConversionState().ParsedAllDataTypes.Empty());
}

// C types named by keywords take the Pascal type of their size on 64-bit
// iOS; a pointer to one, to void or to a pointer is never left with a star.
TEST_F(TypeTranslationTest, ConvertOCTypeToODTypeTranslatesCTypesAndPointers) {
  struct Case {
    std::string from, to;
  };
  // Keyword types map by size, their words in any spacing; a star after a C type, void or another
  // pointer gives Pointer, while NSError ** gives PNSError unless __autoreleasing stands between
  // its stars.
  const Case cases[] = {
      {"unsigned int", "Cardinal"},
      {"unsigned", "Cardinal"},
      {"signed int", "Integer"},
      {"signed", "Integer"},
      {"short", "SmallInt"},
      {"short int", "SmallInt"},
      {"unsigned short", "Word"},
      {"long", "NativeInt"},
      {"long int", "NativeInt"},
      {"unsigned long", "NativeUInt"},
      {"long long", "Int64"},
      {"unsigned long long", "UInt64"},
      {"unsigned char", "Byte"},
      {"signed char", "ShortInt"},
      {"long double", "Double"},
      {"const unsigned long", "NativeUInt"},
      {"unsigned \t long  long", "UInt64"},
      {"struct Node", "Node"},
      {"enum Mode", "Mode"},
      {"union Value", "Value"},
      {"const struct Node", "Node"},
      {"unsigned int *", "Pointer"},
      {"long long*", "Pointer"},
      {"struct Node *", "Pointer"},
      {"void *", "Pointer"},
      {"const void*", "Pointer"},
      {"void **", "Pointer"},
      {"int**", "Pointer"},
      {"char **", "Pointer"},
      {"const char **", "Pointer"},
      {"NSError **", "PNSError"},
      {"NSError * _Nullable * _Nullable", "{_Nullable}PNSError"},
      {"NSError*__autoreleasing*", "Pointer"},
      {"NSArray{NSString*}**", "Pointer"},
      {"char * const", "Pointer"},
      {"NSArray<NSString *> *", "NSArray{<NSString *>}"},
      {"unsigned long long _Nonnull", "{_Nonnull}UInt64"},
      // Not a C type of several words: left to the rules as before.
      {"unsignedint", "unsignedint"},
      {"struct", "struct"},
      {"const char", "const char"},
      {"void", "void"},
  };
  for (const auto& c : cases) EXPECT_EQ(ConvertOCTypeToODType(c.from, nullptr, names_), c.to) << c.from;
  // Only PNSError is recorded, and only once, though two cases produce it.
  EXPECT_EQ(met_.pointers.Lines(), (Lines{"PNSError"}));
}

TEST_F(TypeTranslationTest, TypeWordEndTakesATypeOfSeveralWordsWhole) {
  struct Case {
    std::string text;
    int end;
  };
  // The result is the offset just past the type words and the blank after them: "unsigned int
  // count;" gives 13, the offset of count; "long longer;" gives 5 since longer is no keyword; a
  // type with nothing after it gives 0.
  const Case cases[] = {
      {"NSString *name;", 9},
      {"unsigned int count;", 13},
      {"unsigned count;", 9},
      {"const unsigned long long size;", 25},
      {"unsigned\tint count;", 13},
      {"struct Node *next;", 12},
      {"enum Mode mode;", 10},
      {"const void *p;", 11},
      {"void *p;", 5},
      {"const char *s;", 6},
      {"struct {", 7},
      {"unsigned int", 0},
      {"unsigned int* p;", 14},
      {"long longer;", 5},
  };
  for (const auto& c : cases) EXPECT_EQ(TypeWordEnd(c.text), c.end) << c.text;
  // The length includes leading spaces: two spaces, long, a space and double make 13; one keyword
  // alone, as in "long x" or "const x", gives 0.
  EXPECT_EQ(SeveralWordTypeLength("  long double x"), 13u);
  EXPECT_EQ(SeveralWordTypeLength("long x"), 0u);
  EXPECT_EQ(SeveralWordTypeLength("const x"), 0u);
}

TEST_F(TypeTranslationTest, TypedefTargetIsAPascalType) {
  // Unlike ConvertOCTypeToODType, a typedef target that is any pointer, an object pointer
  // included, becomes Pointer, and still no pointer type is recorded.
  EXPECT_EQ(ConvertTypedefTargetType("unsigned int", names_), "Cardinal");
  EXPECT_EQ(ConvertTypedefTargetType("int", names_), "Integer");
  EXPECT_EQ(ConvertTypedefTargetType("NSInteger", names_), "NSInteger");
  EXPECT_EQ(ConvertTypedefTargetType("Foo*", names_), "Pointer");
  EXPECT_EQ(ConvertTypedefTargetType("NSString *", names_), "Pointer");
  EXPECT_EQ(ConvertTypedefTargetType("NSArray{NSString*}", names_), "NSArray{NSString*}");
  EXPECT_TRUE(met_.pointers.Empty());
}

TEST_F(TypeTranslationTest, InstancetypeIsNamedByTheOwningElement) {
  struct ClassMethod : InstancetypeNamer {
    std::string InstancetypeName(const std::string&) const override { return "Foo"; }
  };
  // What an element outside an interface answers.
  struct Other : InstancetypeNamer {
    std::string InstancetypeName(const std::string& AType) const override { return AType; }
  };
  const ClassMethod method;
  // instancetype takes the namer's answer, here Foo; a known qualifier word before or after it
  // becomes a brace comment, a star is dropped, and an unknown word such as Other leaves the text
  // untouched.
  EXPECT_EQ(ConvertOCTypeToODType("instancetype", &method, names_), "Foo");
  // Behind or before qualifier words too; the words stay as comments.
  const std::pair<std::string, std::string> qualified[] = {
      {"instancetype _Nullable", "{_Nullable} Foo"},
      {"nullable instancetype", "{nullable} Foo"},
      {"_Nonnull instancetype", "{_Nonnull} Foo"},
      {"nonnull instancetype", "{nonnull} Foo"},
      {"__nullable instancetype", "{__nullable} Foo"},
      {"__kindof instancetype", "{__kindof} Foo"},
      {"instancetype *", "Foo"},
      {"Other instancetype", "Other instancetype"},
  };
  for (const auto& [from, to] : qualified) EXPECT_EQ(ConvertOCTypeToODType(from, &method, names_), to) << from;
  // With no namer, or one that answers the type itself, instancetype stays as written.
  EXPECT_EQ(ConvertOCTypeToODType("nullable instancetype", nullptr, names_), "{nullable} instancetype");
  const Other other;
  EXPECT_EQ(ConvertOCTypeToODType("instancetype", &other, names_), "instancetype");
}

}  // namespace
}  // namespace korvane
