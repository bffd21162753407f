// Syntax colouring of the memos: Objective-C in the input, Pascal in the
// output. A line scanner rather than a set of patterns, so that a comment
// marker inside a string (a GUID's braces, "//" in a URL) is no comment.
#pragma once

#include <QColor>
#include <QSyntaxHighlighter>

class QPalette;
class QTextDocument;

namespace korvane {

struct CodeColours {
  QColor keyword;
  QColor comment;
  QColor string;
  QColor directive;
};

// Colours readable on the palette's base colour, light or dark.
CodeColours CodeColoursFor(const QPalette& APalette);

struct CodeLanguage;

class CodeHighlighter : public QSyntaxHighlighter {
 public:
  CodeHighlighter(QTextDocument* ADocument, const CodeLanguage& ALanguage, const CodeColours& AColours);

 protected:
  void highlightBlock(const QString& AText) override;

 private:
  // Colours up to the end of the block comment open since AFrom; returns
  // where scanning goes on, or -1 when the comment runs past this line.
  int CloseBlockComment(const QString& AText, int AFrom, int APair);

  const CodeLanguage& language_;
  QTextCharFormat keyword_;
  QTextCharFormat comment_;
  QTextCharFormat string_;
  QTextCharFormat directive_;
};

// Highlighters owned by ADocument, coloured for APalette.
CodeHighlighter* HighlightObjectiveC(QTextDocument* ADocument, const QPalette& APalette);
CodeHighlighter* HighlightPascal(QTextDocument* ADocument, const QPalette& APalette);

}  // namespace korvane
