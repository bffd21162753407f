/*
 * Moves text between a memo and line lists. Reading splits the memo's raw text at its line breaks;
 * writing joins the lines with '\n'. Rows keep a trailing empty line so a written file matches the
 * memo, and ReplaceMemoText edits through a cursor so the change can be undone.
 */
#include "ui/MemoLines.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include "lineservices/TextPrimitives.h"

namespace korvane {

namespace {

// The raw text keeps non-breaking spaces as typed; only the block separators
// become line breaks.
QString MemoText(const QPlainTextEdit& AMemo) {
  QString text = AMemo.document()->toRawText();
  text.replace(QChar::ParagraphSeparator, u'\n');
  text.replace(QChar::LineSeparator, u'\n');
  return text;
}

}  // namespace

LineList MemoInputLines(const QPlainTextEdit& AMemo) {
  return LineList::InputLines(SplitIntoLines(MemoText(AMemo).toStdString()));
}

LineList MemoRows(const QPlainTextEdit& AMemo) {
  LineList rows;
  // split keeps empty pieces: "a\nb\n" gives the rows "a", "b" and "".
  for (const QString& row : MemoText(AMemo).split(u'\n')) rows.Add(row.toStdString());
  return rows;
}

QString MemoTextFromLines(const LineList& ALines) { return MemoTextFromLines(PackedLines::Of(ALines)); }

QString MemoTextFromLines(const PackedLines& ALines) {
  std::string text;
  bool first = true;
  ALines.ForEach([&](std::string_view line) {
    if (!first) text += '\n';
    first = false;
    // A "\r\n" inside one item becomes "\n"; the items "a" and "b" give "a\nb", with no final
    // break.
    text += AnsiReplaceStr(line, "\r\n", "\n");
  });
  return QString::fromStdString(text);
}

void ReplaceMemoText(QPlainTextEdit& AMemo, const QString& AText) {
  QTextCursor cursor(AMemo.document());
  cursor.select(QTextCursor::Document);
  cursor.insertText(AText);
}

}  // namespace korvane
