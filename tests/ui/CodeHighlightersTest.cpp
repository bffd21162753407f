/*
 * Checks the code highlighters in two ways. A table of snippets pins the colour each highlighter
 * gives one chosen character, and a contrast check keeps every code colour readable on light and
 * dark bases. A fixture test also ties the memos' tab width to the width of a character. ColourAt
 * runs a highlighter over a local document and reads one block's format ranges, so no case depends
 * on a widget.
 */
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <cmath>

#include "ui/CodeHighlighters.h"
#include "ui/FixedControls.h"
#include "ui/MainFormFixture.h"

namespace korvane {
namespace {

// Only Base is set; every other role keeps Qt's default, so CodeColoursFor sees one chosen colour.
QPalette PaletteOnBase(const QColor& ABase) {
  QPalette palette;
  palette.setColor(QPalette::Base, ABase);
  return palette;
}

// The colour the highlighter gives the character at AColumn of ALine; the
// default (invalid) colour where it gives none.
QColor ColourAt(CodeHighlighter* (*AHighlight)(QTextDocument*, const QPalette&), const QString& AText, int ALine,
                int AColumn) {
  QTextDocument document;
  document.setPlainText(AText);
  // Rehighlighting at once fills each block layout's format ranges before they are read below.
  AHighlight(&document, PaletteOnBase(Qt::white))->rehighlight();
  const QTextBlock block = document.findBlockByNumber(ALine);
  // Ranges cover start up to start + length, not including the end. A column inside no range falls
  // through to the invalid colour, as column 0 of the NSString line expects.
  for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
    if (AColumn >= range.start && AColumn < range.start + range.length) return range.format.foreground().color();
  }
  return {};
}

TEST(CodeHighlighters, ColourKeywordsCommentsStringsAndDirectives) {
  const CodeColours colours = CodeColoursFor(PaletteOnBase(Qt::white));
  struct Case {
    CodeHighlighter* (*highlight)(QTextDocument*, const QPalette&);
    const char* text;
    int line;
    int column;
    QColor expected;
  };
  const auto ObjC = HighlightObjectiveC;
  const auto Pas = HighlightPascal;
  const Case cases[] = {
      {ObjC, "@interface Clock : NSObject", 0, 1, colours.keyword},
      {ObjC, "typedef int Count;", 0, 0, colours.keyword},
      {ObjC, "int Count; // a count", 0, 13, colours.comment},
      {ObjC, "/* one\n   two */ int x;", 1, 3, colours.comment},
      {ObjC, "/* one\n   two */ int x;", 1, 10, colours.keyword},
      {ObjC, "#import <Foundation/Foundation.h>", 0, 9, colours.directive},
      {ObjC, "NSString *s = @\"http://x\";", 0, 20, colours.string},
      {ObjC, "NSString *s = @\"http://x\";", 0, 0, QColor()},
      {Pas, "  TClock = interface(NSObject)", 0, 11, colours.keyword},
      {Pas, "FUNCTION Sum:Integer;cdecl;", 0, 0, colours.keyword},
      {Pas, "//- (void)stop;", 0, 4, colours.comment},
      {Pas, "{$I FrameworkDylibPath_Atlas.inc}", 0, 5, colours.directive},
      {Pas, "procedure stop{NS_UNAVAILABLE};", 0, 16, colours.comment},
      {Pas, "(* old\n  style *) end;", 1, 3, colours.comment},
      {Pas, "['{8D3E7A10-0000-4000-8000-000000000001}']", 0, 3, colours.string},
      {Pas, "const A = 'it''s';", 0, 14, colours.string},
  };
  // The failure message names the snippet and the line and column, so a wrong row of the table is
  // easy to find.
  for (const Case& c : cases) {
    EXPECT_EQ(ColourAt(c.highlight, c.text, c.line, c.column), c.expected)
        << c.text << " at " << c.line << ":" << c.column;
  }
}

// Contrast ratio of two colours after the sRGB relative luminance.
double Contrast(const QColor& A, const QColor& B) {
  // Each channel is linearised first, with a straight segment below 0.03928. The three are then
  // weighted toward green, so white gives 1 and black gives 0.
  const auto luminance = [](const QColor& AColour) {
    const auto channel = [](double AValue) {
      return AValue <= 0.03928 ? AValue / 12.92 : std::pow((AValue + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(AColour.redF()) + 0.7152 * channel(AColour.greenF()) + 0.0722 * channel(AColour.blueF());
  };
  // Adding 0.05 to both keeps the ratio finite for black. White on black gives 1.05 / 0.05 = 21
  // and equal colours give 1, whichever argument is lighter.
  const double a = luminance(A) + 0.05;
  const double b = luminance(B) + 0.05;
  return std::max(a, b) / std::min(a, b);
}

TEST(CodeHighlighters, ColoursAreReadableOnLightAndDarkBases) {
  // Two light and two dark bases. Every one of the four code colours must reach a ratio of 4.5 on
  // each.
  for (const QColor base : {QColor(Qt::white), QColor(0xF0, 0xF0, 0xF0), QColor(0x1E, 0x1E, 0x1E), QColor(0x2B, 0x2B, 0x2B)}) {
    const CodeColours colours = CodeColoursFor(PaletteOnBase(base));
    for (const QColor& colour : {colours.keyword, colours.comment, colours.string, colours.directive}) {
      EXPECT_GE(Contrast(colour, base), 4.5) << colour.name().toStdString() << " on " << base.name().toStdString();
    }
  }
}

TEST_F(MainFormTest, MemoTabsAreAWholeNumberOfCharacters) {
  for (QPlainTextEdit* memo : {Form().memOCCodeLines, Form().memODCodeLines}) {
    // The tab stop must be exactly kMemoTabSpaces widths of a space in the memo's own font. That
    // way a tab lands on a character column, and EXPECT_DOUBLE_EQ holds the fractional advance to
    // that.
    EXPECT_DOUBLE_EQ(memo->tabStopDistance(), QFontMetricsF(memo->font()).horizontalAdvance(u' ') * kMemoTabSpaces);
  }
}

}  // namespace
}  // namespace korvane
