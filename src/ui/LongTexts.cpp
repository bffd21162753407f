/*
 * Paints a label's text cut at its start to fit its width. Keeps line edits readable by mirroring
 * their text into a tooltip and by showing a text set by the program from its first character.
 */
#include "ui/LongTexts.h"

#include <QLineEdit>
#include <QPainter>
#include <QStyle>

namespace korvane {

QString ElidedLabel::ShownText() const {
  return fontMetrics().elidedText(text(), Qt::ElideLeft, contentsRect().width());
}

void ElidedLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  style()->drawItemText(&painter, contentsRect(), static_cast<int>(alignment()), palette(), isEnabled(),
                        ShownText(), foregroundRole());
}

void ShowWholeTextAsToolTip(QLineEdit& AEdit) {
  AEdit.setToolTip(AEdit.text());
  QObject::connect(&AEdit, &QLineEdit::textChanged, &AEdit, &QLineEdit::setToolTip);
}

void SetTextFromStart(QLineEdit& AEdit, const QString& AText) {
  AEdit.setText(AText);
  AEdit.setCursorPosition(0);
}

}  // namespace korvane
