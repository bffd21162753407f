/*
 * Builds the window's widgets with fixed coordinates instead of layouts. Each maker creates a
 * widget, names it, sets its caption and places it. SpreadRow then pushes a row apart, using the
 * real widths that adjustSize has given labels and check boxes, so it has to run after they are
 * made.
 */
#include "ui/FixedControls.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

namespace korvane {

QLabel* MakeCaptionPanel(const QString& AName, const QString& ACaption, int AHeight) {
  auto* panel = Named(new QLabel(ACaption), AName);
  panel->setAlignment(Qt::AlignCenter);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  // Only the height is fixed; the width is left to whatever holds the panel.
  panel->setFixedHeight(AHeight);
  return panel;
}

QFrame* MakePanel(const QString& AName, int AHeight) {
  auto* panel = Named(new QFrame, AName);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setFixedHeight(AHeight);
  return panel;
}

QPushButton* MakeButton(QWidget* AParent, const QString& AName, const QString& ACaption, int ALeft,
                        int ATop, int AWidth, int AHeight) {
  auto* button = Named(new QPushButton(ACaption, AParent), AName);
  button->setGeometry(ALeft, ATop, AWidth, AHeight);
  return button;
}

QLabel* MakeLabel(QWidget* AParent, const QString& AName, const QString& ACaption, int ALeft, int ATop) {
  return MakeLabel(AParent, new QLabel, AName, ACaption, ALeft, ATop);
}

// This overload takes a label that is already built, of any QLabel subclass, and reparents, names
// and places it.
QLabel* MakeLabel(QWidget* AParent, QLabel* ALabel, const QString& AName, const QString& ACaption,
                  int ALeft, int ATop) {
  ALabel->setParent(AParent);
  ALabel->setObjectName(AName);
  ALabel->setText(ACaption);
  ALabel->move(ALeft, ATop);
  // adjustSize fits the label to its caption, which gives SpreadRow the width it works from.
  ALabel->adjustSize();
  return ALabel;
}

QLineEdit* MakeEdit(QWidget* AParent, const QString& AName, const QString& AText, int ALeft, int ATop,
                    int AWidth) {
  auto* edit = Named(new QLineEdit(AText, AParent), AName);
  edit->setGeometry(ALeft, ATop, AWidth, 21);
  return edit;
}

QCheckBox* MakeCheckBox(QWidget* AParent, const QString& AName, const QString& ACaption, int ALeft, int ATop) {
  auto* check = Named(new QCheckBox(ACaption, AParent), AName);
  check->move(ALeft, ATop);
  check->adjustSize();
  return check;
}

void SpreadRow(std::initializer_list<QWidget*> ARow) {
  int right = 0;
  for (QWidget* widget : ARow) {
    // Widgets only move right, to 6 pixels past the previous one's right edge. A at 10 with width
    // 100 ends at 110, so B placed at 100 moves to 116, while C at 300 stays. The first widget
    // moves to 6 if it starts left of that.
    widget->move(std::max(widget->x(), right + 6), widget->y());
    right = widget->x() + widget->width();
  }
}

QPlainTextEdit* MakeMemo(const QString& AName) {
  auto* memo = Named(new QPlainTextEdit, AName);
  memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // Four characters: the indent of Apple's headers and of most Objective-C
  // code, so a header's tab-indented lines line up with its space-indented
  // ones; the unit's one tab per level stays readable at that width too.
  memo->setTabStopDistance(QFontMetricsF(memo->font()).horizontalAdvance(u' ') * kMemoTabSpaces);
  // Tab moves focus instead of inserting a tab character, so the keyboard can leave the memos.
  memo->setTabChangesFocus(true);
  return memo;
}

}  // namespace korvane
