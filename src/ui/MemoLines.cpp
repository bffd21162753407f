#include "ui/MemoLines.h"

#include <QPlainTextEdit>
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

QString MemoTextFromLines(const LineList& ALines) {
  std::string text;
  for (int i = 0; i < ALines.Count(); ++i) {
    if (i > 0) text += '\n';
    text += AnsiReplaceStr(ALines[i], "\r\n", "\n");
  }
  return QString::fromStdString(text);
}

}  // namespace korvane
