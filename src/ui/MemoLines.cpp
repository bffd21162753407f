#include "ui/MemoLines.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include "lineservices/TextPrimitives.h"

namespace korvane {

LineList MemoInputLines(const QPlainTextEdit& AMemo) {
  // The raw text keeps non-breaking spaces as typed; only the block
  // separators become line breaks.
  QString text = AMemo.document()->toRawText();
  text.replace(QChar::ParagraphSeparator, u'\n');
  text.replace(QChar::LineSeparator, u'\n');
  return LineList::InputLines(SplitIntoLines(text.toStdString()));
}

QString MemoTextFromLines(const LineList& ALines) { return MemoTextFromLines(PackedLines::Of(ALines)); }

QString MemoTextFromLines(const PackedLines& ALines) {
  std::string text;
  bool first = true;
  ALines.ForEach([&](std::string_view line) {
    if (!first) text += '\n';
    first = false;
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
