/*
 * Colours code one line at a time with a hand-written scanner driven by a per-language table of
 * keywords, quote characters and block-comment pairs. highlightBlock walks each line from left to
 * right. At each position it finds a line comment, a block comment, a string, a word or a
 * character it skips. A block comment that runs past the line's end is kept in the block state as
 * its pair index plus one, and the next line's scan begins by closing it. The two language tables
 * are function-local statics, so the highlighters' references to them stay valid.
 */
#include "ui/CodeHighlighters.h"

#include <QPalette>
#include <QSet>
#include <QTextDocument>
#include <vector>

namespace korvane {

enum class Colouring { Comment, Directive };

struct CommentPair {
  QString open;
  QString close;
  Colouring colouring;
};

// Keywords are looked up after the scanner cuts out a word starting with a letter, an underscore
// or, where atKeywords is set, '@', so "@interface" is matched as one word.
struct CodeLanguage {
  QSet<QString> keywords;  // lower case where the language ignores case
  bool ignoresCase;
  QString quotes;                         // each opens and closes a string
  bool backslashEscapes;                  // C strings
  bool hashDirectives;                    // a line starting with '#'
  bool atKeywords;                        // Objective-C's @interface, @"text"
  std::vector<CommentPair> blockComments;  // tried in order
};

namespace {

const CodeLanguage& ObjectiveC() {
  static const CodeLanguage language{
      {"auto", "break", "case", "char", "const", "continue", "default", "do", "double", "else",
       "enum", "extern", "float", "for", "goto", "if", "inline", "int", "long", "register",
       "restrict", "return", "short", "signed", "sizeof", "static", "struct", "switch",
       "typedef", "union", "unsigned", "void", "volatile", "while", "_Bool", "BOOL", "id",
       "instancetype", "SEL", "Class", "YES", "NO", "nil", "NULL", "self", "super", "nonatomic",
       "atomic", "strong", "weak", "copy", "assign", "retain", "readonly", "readwrite",
       "nullable", "nonnull", "__kindof", "@interface", "@implementation", "@protocol", "@end",
       "@property", "@class", "@optional", "@required", "@public", "@private", "@protected",
       "@package", "@synthesize", "@dynamic", "@selector", "@encode", "@import"},
      false,
      "\"'",
      true,
      true,
      true,
      {{"/*", "*/", Colouring::Comment}}};
  return language;
}

const CodeLanguage& Pascal() {
  // "{$" is listed before "{" because pairs are tried in order: "{$mode objfpc}" must get
  // directive colouring rather than comment colouring.
  static const CodeLanguage language{
      {"and", "array", "as", "begin", "case", "class", "const", "constructor", "destructor",
       "div", "do", "downto", "else", "end", "except", "finalization", "finally", "for",
       "function", "goto", "if", "implementation", "in", "inherited", "initialization", "inline",
       "interface", "is", "label", "mod", "nil", "not", "object", "of", "or", "out", "packed",
       "procedure", "property", "raise", "record", "repeat", "set", "shl", "shr", "string",
       "then", "to", "try", "type", "unit", "until", "uses", "var", "while", "with", "xor",
       "cdecl", "external", "overload", "override", "virtual", "varargs", "name", "read",
       "write", "private", "protected", "public", "published"},
      true,
      "'",
      false,
      false,
      false,
      {{"{$", "}", Colouring::Directive}, {"{", "}", Colouring::Comment}, {"(*", "*)", Colouring::Comment}}};
  return language;
}

QTextCharFormat Coloured(const QColor& AColour, bool ABold = false) {
  QTextCharFormat format;
  format.setForeground(AColour);
  if (ABold) format.setFontWeight(QFont::Bold);
  return format;
}

bool StartsWord(QChar AChar) { return AChar.isLetter() || AChar == u'_'; }
bool InWord(QChar AChar) { return AChar.isLetterOrNumber() || AChar == u'_'; }

// The end of the string opened by the quote at AFrom (past its closing quote,
// or the line's end).
int StringEnd(const QString& AText, int AFrom, bool ABackslashEscapes) {
  const QChar quote = AText[AFrom];
  for (int i = AFrom + 1; i < AText.size(); ++i) {
    // A backslash skips the next character, so the escaped quote in "a\"b" does not end the
    // string.
    if (ABackslashEscapes && AText[i] == u'\\') {
      ++i;
    } else if (AText[i] == quote) {
      return i + 1;
    }
  }
  // An unclosed string colours the rest of the line; strings never carry over to the next line.
  return static_cast<int>(AText.size());
}

}  // namespace

CodeColours CodeColoursFor(const QPalette& APalette) {
  // Each colour keeps a contrast of at least 4.5 : 1 to the base it is drawn on.
  if (APalette.color(QPalette::Base).lightness() < 128) {
    return {QColor(0x82, 0xAA, 0xFF), QColor(0x8F, 0xBF, 0x7F), QColor(0xE6, 0xA2, 0x7A),
            QColor(0xD0, 0x98, 0xD0)};
  }
  return {QColor(0x00, 0x33, 0xB3), QColor(0x2E, 0x6B, 0x30), QColor(0xA3, 0x15, 0x15),
          QColor(0x7A, 0x3E, 0x9D)};
}

CodeHighlighter::CodeHighlighter(QTextDocument* ADocument, const CodeLanguage& ALanguage,
                                 const CodeColours& AColours)
    : QSyntaxHighlighter(ADocument),
      language_(ALanguage),
      keyword_(Coloured(AColours.keyword, true)),
      comment_(Coloured(AColours.comment)),
      string_(Coloured(AColours.string)),
      directive_(Coloured(AColours.directive)) {}

int CodeHighlighter::CloseBlockComment(const QString& AText, int AFrom, int APair) {
  const CommentPair& pair = language_.blockComments[static_cast<size_t>(APair)];
  const QTextCharFormat& format = pair.colouring == Colouring::Directive ? directive_ : comment_;
  const qsizetype close = AText.indexOf(pair.close, AFrom);
  // There is no closing marker on this line, so the rest is coloured and the state is saved as
  // pair index plus one, which leaves 0 for no open comment.
  if (close < 0) {
    setFormat(AFrom, static_cast<int>(AText.size()) - AFrom, format);
    setCurrentBlockState(APair + 1);
    return -1;
  }
  const int end = static_cast<int>(close + pair.close.size());
  setFormat(AFrom, end - AFrom, format);
  return end;
}

void CodeHighlighter::highlightBlock(const QString& AText) {
  // Reset to 0 first, so a line whose comment closes, or that has none, ends the carry-over unless
  // CloseBlockComment sets the state again.
  setCurrentBlockState(0);
  int i = 0;
  // previousBlockState is -1 for the first line and 0 after a line with no open comment, so only
  // positive values reopen a comment.
  if (previousBlockState() > 0) i = CloseBlockComment(AText, 0, previousBlockState() - 1);
  // The directive test looks at the whole trimmed line and colours all of it, so "#import" lines
  // get no keyword or string colours.
  if (i >= 0 && language_.hashDirectives && AText.trimmed().startsWith(u'#')) {
    setFormat(0, static_cast<int>(AText.size()), directive_);
    return;
  }
  while (i >= 0 && i < AText.size()) {
    const QStringView rest = QStringView(AText).mid(i);
    if (rest.startsWith(u"//")) {
      setFormat(i, static_cast<int>(rest.size()), comment_);
      return;
    }
    bool opened = false;
    // A match sets opened, which stops this loop; a -1 from CloseBlockComment then ends the while
    // loop too.
    for (size_t pair = 0; pair < language_.blockComments.size() && !opened; ++pair) {
      if (!rest.startsWith(language_.blockComments[pair].open)) continue;
      i = CloseBlockComment(AText, i, static_cast<int>(pair));
      opened = true;
    }
    if (opened) continue;
    // For @"text" the end of the string is searched from the quote after '@', while the colouring
    // starts at the '@' itself.
    const bool atString = language_.atKeywords && rest.startsWith(u"@\"");
    if (atString || language_.quotes.contains(AText[i])) {
      const int end = StringEnd(AText, atString ? i + 1 : i, language_.backslashEscapes);
      setFormat(i, end - i, string_);
      i = end;
    } else if (StartsWord(AText[i]) || (language_.atKeywords && rest.startsWith(u'@'))) {
      int end = i + 1;
      while (end < AText.size() && InWord(AText[end])) ++end;
      const QString word = AText.mid(i, end - i);
      // Pascal keywords are stored in lower case, so "Begin" is lowered to "begin" before the
      // lookup.
      if (language_.keywords.contains(language_.ignoresCase ? word.toLower() : word)) {
        setFormat(i, end - i, keyword_);
      }
      i = end;
    } else {
      ++i;
    }
  }
}

CodeHighlighter* HighlightObjectiveC(QTextDocument* ADocument, const QPalette& APalette) {
  // The document becomes the highlighter's QObject parent, so it deletes the highlighter.
  return new CodeHighlighter(ADocument, ObjectiveC(), CodeColoursFor(APalette));
}

CodeHighlighter* HighlightPascal(QTextDocument* ADocument, const QPalette& APalette) {
  return new CodeHighlighter(ADocument, Pascal(), CodeColoursFor(APalette));
}

}  // namespace korvane
