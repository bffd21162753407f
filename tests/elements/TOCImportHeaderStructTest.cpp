/*
 * Checks TOCImportHeaderStruct, which turns an #import line into a Pascal uses entry.
 * ParseOCCodeLine fills DirectoryName, HeaderFileName and IsCustomerHeaderFile.
 * GenerateODCodeLines echoes the line behind "//" and writes a unit name followed by a comma.
 * Headers in angle brackets are written with the prefix "iOSapi.". Quoted headers use
 * UnitNamePrefix and UnitNameBackfix from the shared ConversionState, read at generation time.
 */
#include <gtest/gtest.h>

#include "elements/TOCImportHeaderStruct.h"
#include "lineservices/ConversionState.h"

namespace korvane {
namespace {

using Lines = std::vector<std::string>;

class ImportTest : public ::testing::Test {
 protected:
  // Quoted headers take this prefix. Framework headers are written with "iOSapi.", which differs
  // from it only in case.
  void SetUp() override {
    ConversionState().Reset();
    ConversionState().UnitNamePrefix = "iOSApi.";
    ConversionState().UnitNameBackfix = "";
  }
};

TEST_F(ImportTest, FieldsAndUsesEntries) {
  struct Case {
    std::string line;
    std::string directory;
    std::string header;
    bool custom;
    Lines generated;
  };
  // A "+" in the header name becomes "_", and leading blanks stay in front of the "//" echo. Only
  // the last path part names the unit. Lines without brackets or quotes generate nothing.
  const Case cases[] = {
      {"#import <Foundation/Foundation.h>", "Foundation", "Foundation", false,
       {"\t//#import <Foundation/Foundation.h>", "\tiOSapi.Foundation,"}},
      {"#import \"MapTypes.h\"", "", "MapTypes", true, {"\t//#import \"MapTypes.h\"", "\tiOSApi.MapTypes,"}},
      {"#import <CoreLocation/CLLocation.h>", "CoreLocation", "CLLocation", false,
       {"\t//#import <CoreLocation/CLLocation.h>", "\t"}},
      {"#import <UIKit/UIView+Extra.h>", "UIKit", "UIView_Extra", false,
       {"\t//#import <UIKit/UIView+Extra.h>", "\tiOSapi.UIView_Extra,"}},
      {"#import <Kit/Kit>", "Kit", "K", false, {"\t//#import <Kit/Kit>", "\tiOSapi.K,"}},
      {"   #import <A/B.h> // local", "A", "B", false, {"\t   //#import <A/B.h> // local", "\tiOSapi.B,"}},
      {"#import \"Sub/Karte\xC3\xA9.h\"", "Sub", "Karte\xC3\xA9", true,
       {"\t//#import \"Sub/Karte\xC3\xA9.h\"", "\tiOSApi.Karte\xC3\xA9,"}},
      {"#import \"\xC3\xA9\xC3\xA9\"", "", "", true, {}},  // two characters: nothing left
      {"#import", "", "", false, {}},
      {"#import Foundation.h", "", "", false, {}},
  };
  for (const auto& c : cases) {
    TOCImportHeaderStruct e;
    e.ParseOCCodeLine(c.line);
    EXPECT_EQ(e.DirectoryName, c.directory) << c.line;
    EXPECT_EQ(e.HeaderFileName, c.header) << c.line;
    EXPECT_EQ(e.IsCustomerHeaderFile, c.custom) << c.line;
    EXPECT_EQ(e.GenerateODCodeLines().Lines(), c.generated) << c.line;
  }
}

TEST_F(ImportTest, EntryReadsAffixesWhenGenerating) {
  TOCImportHeaderStruct e;
  e.ParseOCCodeLine("#import \"MapTypes.h\"");
  // The affixes are read when generating, so changing them after parsing still changes the entry.
  ConversionState().UnitNamePrefix = "Demo.";
  ConversionState().UnitNameBackfix = "_iOSApi";
  EXPECT_EQ(e.GenerateODCodeLines()[1], "\tDemo.MapTypes_iOSApi,");
}

TEST_F(ImportTest, SecondLineFedToTheSameElement) {
  // A second line fed to the same element is echoed as well, and the entry comes from that later
  // line.
  TOCImportHeaderStruct named;
  named.ParseOCCodeLine("#import <A/B.h>");
  named.ParseOCCodeLine("#import <C/D.h>");
  EXPECT_EQ(named.GenerateODCodeLines().Lines(),
            (Lines{"\t//#import <A/B.h>", "\t//#import <C/D.h>", "\tiOSapi.D,"}));

  TOCImportHeaderStruct unnamed;
  unnamed.ParseOCCodeLine("#import <A/B.h>");
  const Lines first = unnamed.GenerateODCodeLines().Lines();
  // A line without a header name leaves the earlier output unchanged.
  unnamed.ParseOCCodeLine("#import");
  EXPECT_EQ(unnamed.GenerateODCodeLines().Lines(), first);
}

}  // namespace
}  // namespace korvane
