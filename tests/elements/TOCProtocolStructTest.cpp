/*
 * Checks TOCProtocolStruct: how it reads the head line of an @protocol and parses a whole block
 * into member elements, and the Pascal this yields. GenerateODCodeLines writes an interface with
 * one GUID holding the members, then an event type per method and accessor. It then writes a class
 * TName, deriving from TOCLocal and the interface, that repeats the members. GetImple writes the
 * class's constructor, its destructor and a forwarding body per member. MaskGuids lets a listing
 * be compared against a fixed '{GUID}' line, and Guids pulls the GUIDs out so their number and
 * stability across calls can be checked.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Appended.h"
#include "GuidMask.h"
#include "elements/TOCProcedureStruct.h"
#include "elements/TOCProtocolStruct.h"
#include "elements/TOCShownLinesStruct.h"
#include "lineservices/ConversionState.h"

namespace korvane {
namespace {

using Lines = std::vector<std::string>;
using testing::Appended;
using testing::Guids;
using testing::MaskGuids;

class ProtocolTest : public ::testing::Test {
 protected:
  // Reset before each test so every test starts from the same conversion state.
  void SetUp() override { ConversionState().Reset(); }
};

TEST_F(ProtocolTest, ReadsHeadLine) {
  struct Case {
    std::string line;
    std::string name;
    std::string adopted;
    bool hasEnd;
  };
  // A trailing semicolon marks a forward declaration, so ProtocolHasEnd is set; a name list is
  // kept as written, the adopted list is read from the angle brackets even when the closing one is
  // missing, and a trailing comment is not part of the name.
  const Case cases[] = {
      {"@protocol Foo;", "Foo", "", true},
      {"@protocol Foo, Bar;", "Foo, Bar", "", true},
      {"@protocol Foo <Bar, NSObject>", "Foo", "Bar, NSObject", false},
      {"@protocol Foo <Bar", "Foo", "Bar", false},
      {"@protocol Foo // note", "Foo", "", false},
      {"@protocol", "", "", false},
      {"@protoco\xE6\x97\xA5 Foo;", "Foo", "", true},  // a cut inside a character drops it whole
  };
  for (const auto& c : cases) {
    TOCProtocolNameStruct head;
    head.ParseOCCodeLine(c.line);
    EXPECT_EQ(head.ProtocolName, c.name) << c.line;
    EXPECT_EQ(head.ProtocolImpleClassName, c.adopted) << c.line;
    EXPECT_EQ(head.ProtocolHasEnd, c.hasEnd) << c.line;
    // No head line in these cases sets the private-member flag.
    EXPECT_FALSE(head.ProtocolHasPrivateMember);
  }
}

TEST_F(ProtocolTest, GeneratesInterfaceEventsAndImplementingClass) {
  TOCProtocolStruct element;
  LineList block = LineList::InputLines({"@protocol FooDelegate <NSObject> // note", "- (void)didFinish:(BOOL)finished;",
                                         "@optional", "@property (nonatomic) int level;", "@end"});
  element.ParseObjectiveCCodeLines(block);
  // Three elements: the method, the @optional line and the property.
  ASSERT_EQ(element.OCCodeLineElementStructList.size(), 3u);
  const LineList& lines = element.GenerateODCodeLines();
  const Lines members{"\t//- (void)didFinish:(BOOL)finished;", "\tprocedure didFinish(finished:Boolean);cdecl;", "\t"};
  const Lines others{"\t////@optional", "\t//@property (nonatomic) int level;", "\tfunction level:Integer;cdecl;",
                     "\tprocedure setLevel(level:Integer);cdecl;"};
  // The head's trailing comment is moved behind the interface line, and the GUID line is masked.
  Lines expected{"//@protocol FooDelegate <NSObject> // note", "FooDelegate=interface(IObjectiveC)// note",
                 "\t['{GUID}']"};
  expected.insert(expected.end(), members.begin(), members.end());
  expected.insert(expected.end(), others.begin(), others.end());
  // After the interface come an event type for didFinish and one per accessor of level, then the
  // class, carrying the same note, whose second public part lists a field per event.
  for (const std::string line :
       {"end;", "", "TOndidFinish=procedure(finished:Boolean) of object;", "TOnlevel=function():Integer of object;",
        "TOnsetlevel=procedure(level:Integer) of object;", "", "TFooDelegate=class(TOCLocal,FooDelegate)// note",
        "public", "\tconstructor Create;", "\tdestructor Destroy;override;", "public", "\tOndidFinish:TOndidFinish;",
        "\tOnlevel:TOnlevel;", "\tOnsetlevel:TOnsetlevel;", ""}) {
    expected.push_back(line);
  }
  // Asked again, the method's lines end with one more empty line.
  expected.insert(expected.end(), members.begin(), members.end());
  expected.push_back("\t");
  expected.insert(expected.end(), others.begin(), others.end());
  // The class ends like the interface, followed by five empty lines.
  for (const std::string line : {"end;", "", "", "", "", ""}) expected.push_back(line);
  EXPECT_EQ(MaskGuids(lines), expected);

  // The whole listing holds one GUID, and a second generation keeps it rather than making a new
  // one.
  const Lines guids = Guids(lines);
  ASSERT_EQ(guids.size(), 1u);
  EXPECT_EQ(Guids(element.GenerateODCodeLines()), guids);
  EXPECT_EQ(element.GenerateODCodeLines().Count(), static_cast<int>(expected.size()));
}

// The protocol's one interface holds instance and class methods alike, and
// its implementing class repeats their declarations.
TEST_F(ProtocolTest, CollidingNamesAreOverloadedInInterfaceAndClass) {
  TOCProtocolStruct element;
  LineList block = LineList::InputLines(
      {"@protocol Closer", "- (void)close;", "+ (void)Close:(id)sender;", "- (void)open;", "@end"});
  element.ParseObjectiveCCodeLines(block);
  const Lines lines = element.GenerateODCodeLines().Lines();
  for (const std::string line :
       {"\tprocedure close;cdecl;overload;", "\tprocedure Close(sender:id);cdecl;overload;", "\tprocedure open;cdecl;"}) {
    // close and Close differ only in case, which Pascal does not tell apart, so both get overload
    // while open does not; each line appears twice, once in the interface and once in the class.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 2) << line;
  }
}

// A read-only property has no setter anywhere: not in the interface, not as
// an event, not as a body. A class property stays in the one interface, as
// the class methods do.
TEST_F(ProtocolTest, ReadOnlyPropertyHasNoSetterEventOrBody) {
  TOCProtocolStruct element;
  // The explicit setLevel method supplies the only setter, and its event TOnsetLevel keeps the
  // method's capitals.
  LineList block = LineList::InputLines({"@protocol Source", "@property (class, readonly) int level;",
                                         "- (void)setLevel:(int)value;", "@end"});
  element.ParseObjectiveCCodeLines(block);
  const Lines lines = MaskGuids(element.GenerateODCodeLines());
  const Lines members{"\t//@property (class, readonly) int level;", "\tfunction level:Integer;cdecl;",
                      "\t//- (void)setLevel:(int)value;", "\tprocedure setLevel(value:Integer);cdecl;", "\t"};
  Lines expected{"//@protocol Source", "Source=interface(IObjectiveC)", "\t['{GUID}']"};
  expected.insert(expected.end(), members.begin(), members.end());
  for (const std::string line :
       {"end;", "", "TOnlevel=function():Integer of object;", "TOnsetLevel=procedure(value:Integer) of object;", "",
        "TSource=class(TOCLocal,Source)", "public", "\tconstructor Create;", "\tdestructor Destroy;override;",
        "public", "\tOnlevel:TOnlevel;", "\tOnsetLevel:TOnsetLevel;", ""}) {
    expected.push_back(line);
  }
  expected.insert(expected.end(), members.begin(), members.end());
  for (const std::string line : {"\t", "end;", "", "", "", "", ""}) expected.push_back(line);
  EXPECT_EQ(lines, expected);

  // GetImple holds the method's body and the property's getter body; counting headers that start
  // with procedure shows that the read-only property adds no setter body.
  const Lines imple = element.GetImple().Lines();
  EXPECT_EQ(std::count(imple.begin(), imple.end(), "procedure  TSource.setLevel(value:Integer);"), 1);
  EXPECT_EQ(std::count(imple.begin(), imple.end(), "function  TSource.level():Integer;"), 1);
  const auto isProcedure = [](const std::string& ALine) { return ALine.starts_with("procedure"); };
  EXPECT_EQ(std::count_if(imple.begin(), imple.end(), isProcedure), 1);
}

TEST_F(ProtocolTest, ImpleHoldsConstructorDestructorAndForwardingBodies) {
  TOCProtocolStruct element;
  LineList block = LineList::InputLines({"@protocol FooDelegate <NSObject>", "- (void)didFinish:(BOOL)finished;",
                                         "@optional", "@property (nonatomic) int level;", "@end"});
  element.ParseObjectiveCCodeLines(block);
  const Lines imple = element.GetImple().Lines();
  // Twelve fixed lines: a comment naming the class, then constructor and destructor, each followed
  // by an empty line.
  const Lines head{"{ TFooDelegate }", "", "constructor TFooDelegate.Create;", "begin", "\tInherited Create;", "end;",
                   "", "destructor TFooDelegate.Destroy;", "begin", "\tInherited;", "end;", ""};
  // 12 head lines, 7 for didFinish, an empty line, 15 for the property's setter, empty line and
  // getter, then two empty lines at the end: 37 in all.
  ASSERT_EQ(imple.size(), head.size() + 7 + 1 + 15 + 1 + 1);
  EXPECT_EQ(Lines(imple.begin(), imple.begin() + 12), head);
  // The forwarding call sits four lines into the method body, at 16; the body's seven lines end at
  // 18, leaving 19 empty.
  EXPECT_EQ(imple[12], "procedure  TFooDelegate.didFinish(finished:Boolean);");
  EXPECT_EQ(imple[16], "\t\tOndidFinish(finished);");
  EXPECT_EQ(imple[19], "");
  // The property's setter body uses lowercase set plus the name, as its event does.
  EXPECT_EQ(imple[20], "procedure  TFooDelegate.setlevel(level:Integer);");
  EXPECT_EQ(Lines(imple.end() - 3, imple.end()), (Lines{"end;", "", ""}));
  EXPECT_EQ(element.GetImple().Lines(), imple);
}

TEST_F(ProtocolTest, ForwardDeclarationIsOneCommentLine) {
  TOCProtocolStruct element;
  LineList block = LineList::InputLines({"@protocol Foo, Bar;"});
  element.ParseObjectiveCCodeLines(block);
  // A forward declaration yields only its echo, with no class and no bodies.
  EXPECT_EQ(element.GenerateODCodeLines().Lines(), Lines{"//@protocol Foo, Bar;"});
  EXPECT_TRUE(element.GetImple().Empty());
}

TEST_F(ProtocolTest, NamelessProtocolGeneratesNothingButStillHasImple) {
  TOCProtocolStruct element;
  LineList block = LineList::InputLines({"@protocol", "- (void)go;", "@end"});
  element.ParseObjectiveCCodeLines(block);
  // With no name the listing is empty, but GetImple still writes the class parts with an empty
  // name, as "{ T }", and puts the method's body at index 12, after the 12 head lines.
  EXPECT_TRUE(element.GenerateODCodeLines().Empty());
  EXPECT_EQ(element.GetImple()[0], "{ T }");
  EXPECT_EQ(element.GetImple()[12], "procedure  T.go();");
}

// Comments, empty and unrecognised lines between declarations join one
// member each run, and are shown where they stand, in both listings.
TEST_F(ProtocolTest, LinesThatDeclareNothingAreShownInBothListings) {
  TOCProtocolStruct p;
  LineList block{"@protocol P", "// a", "", "#pragma mark x", "- (void)go;", "junk line", "@end"};
  p.ParseObjectiveCCodeLines(block);
  ASSERT_EQ(p.OCCodeLineElementStructList.size(), 3u);
  EXPECT_NE(dynamic_cast<TOCShownLinesStruct*>(p.OCCodeLineElementStructList[0].get()), nullptr);
  EXPECT_NE(dynamic_cast<TOCShownLinesStruct*>(p.OCCodeLineElementStructList[2].get()), nullptr);
  const Lines shown{"\t//// a", "\t", "\t////#pragma mark x", "\t//- (void)go;", "\tprocedure go;cdecl;"};
  const Lines out = MaskGuids(p.GenerateODCodeLines());
  // 35 lines. In the interface the run starts at 3, after the echo, interface line and GUID, and
  // the junk line at 9 follows the method's empty line at 8. In the class the run starts at 21,
  // and the junk line at 28 comes after the method's two empty lines.
  ASSERT_EQ(out.size(), 35u);
  EXPECT_EQ(Lines(out.begin() + 3, out.begin() + 8), shown);
  EXPECT_EQ(out[9], "\t//junk line");
  EXPECT_EQ(Lines(out.begin() + 21, out.begin() + 26), shown);
  EXPECT_EQ(out[28], "\t//junk line");
}

TEST_F(ProtocolTest, MembersHaveNoOwner) {
  TOCProtocolStruct element;
  LineList block = LineList::InputLines(
      {"@protocol P", "+ (instancetype)make;", "- (void)run:(void (^)(BOOL ok))done;", "@end"});
  element.ParseObjectiveCCodeLines(block);
  ASSERT_EQ(element.OCCodeLineElementStructList.size(), 2u);
  // Members parsed inside a protocol have no owner, and instancetype passes into the Pascal
  // declaration unchanged.
  EXPECT_EQ(element.OCCodeLineElementStructList[0]->Owner, nullptr);
  EXPECT_EQ(element.OCCodeLineElementStructList[0]->GenerateODCodeLines()[1], "function make:instancetype;cdecl;");
  // The block type is declared on the method itself, which the unit never emits.
  EXPECT_TRUE(element.PreDatatypeDeclareStringList.Empty());
  EXPECT_EQ(element.OCCodeLineElementStructList[1]->PreDatatypeDeclareStringList.Count(), 1);
}

TEST_F(ProtocolTest, MethodOverSeveralLines) {
  TOCProtocolStruct element;
  LineList block = LineList::InputLines(
      {"@protocol P",
       "- (void)load:(void (^)(BOOL ok))first",  // a block on the first line
       "        then:(id)next;",
       "- (id)find:(NSString *)key // lookup",
       "       in:(id)scope NS_SWIFT_NAME(find(_:in:))",
       "    NS_UNAVAILABLE;",
       "@end"});
  element.ParseObjectiveCCodeLines(block);
  ASSERT_EQ(element.OCCodeLineElementStructList.size(), 2u);

  // The first line is also read on its own: its block type is declared once
  // for it and once for the whole declaration.
  const auto& load = dynamic_cast<TOCProcedureStruct&>(*element.OCCodeLineElementStructList[0]);
  EXPECT_EQ(load.PreDatatypeDeclareStringList.Count(), 2);
  EXPECT_EQ(load.PreDatatypeDeclareStringList[0], load.PreDatatypeDeclareStringList[1]);
  // The selector parts load: and then: joined give the name.
  EXPECT_EQ(Appended(load, &TOCProcedureStruct::AppendProcedureName), "loadthen");
  // Two source lines plus the joined declaration.
  EXPECT_EQ(load.ObjectiveCCodeLines.Count(), 3);
  EXPECT_EQ(load.NoteLines.Lines(), (Lines{"", ""}));

  // The method sees the lines as the protocol's block parse left them, and
  // marks NS_UNAVAILABLE once more in the joined line.
  const auto& find = dynamic_cast<TOCProcedureStruct&>(*element.OCCodeLineElementStructList[1]);
  // In the joined line the note // lookup and the NS_SWIFT_NAME(...) call are gone, and each
  // source line keeps its leading spaces, so runs of blanks remain; NS_UNAVAILABLE, already braced
  // by the block parse, gets a second pair of braces.
  const std::string joined = " - (id)find:(NSString *)key         in:(id)scope      {{NS_UNAVAILABLE}};";
  EXPECT_EQ(find.ObjectiveCCodeLines.Lines(),
            (Lines{"- (id)find:(NSString *)key // lookup", "       in:(id)scope ", "    {NS_UNAVAILABLE};", joined}));
  // All three note entries are empty, though the first line carried // lookup.
  EXPECT_EQ(find.NoteLines.Lines(), (Lines{"", "", ""}));
  EXPECT_EQ(find.OCCodeLine, joined);
  EXPECT_EQ(Appended(find, &TOCProcedureStruct::AppendProcedureName), "findin");
  // Only parameters after the first selector part are listed: scope, not key.
  EXPECT_EQ(find.OtherParamNames.Lines(), Lines{"scope"});
  // find has no block parameter, so nothing is declared for it.
  EXPECT_TRUE(find.PreDatatypeDeclareStringList.Empty());
}

TEST_F(ProtocolTest, BlockGatheredByTheEngineRaisesPastItsEnd) {
  TOCProtocolStruct element;
  LineList block{"@protocol P", "- (void)go", "@end"};
  // Built directly, the list makes the parse of the method line without a semicolon read past its
  // end and throw EListError.
  EXPECT_THROW(element.ParseObjectiveCCodeLines(block), EListError);
  LineList input = LineList::InputLines({"@protocol P", "- (void)go", "@end"});
  // Built with InputLines, the same lines parse without an exception.
  EXPECT_NO_THROW(element.ParseObjectiveCCodeLines(input));
}

}  // namespace
}  // namespace korvane
