// Texts longer than the fixed-width controls that show them: the whole text
// stays readable through a tooltip, and what shows is its most telling part.
#pragma once

#include <QLabel>

class QLineEdit;

namespace korvane {

// A label that keeps its whole text but paints it elided at the start when it
// is too narrow: of a unit file name the end tells it apart (the prefix shows
// in its own edit).
class ElidedLabel : public QLabel {
 public:
  using QLabel::QLabel;

  // The text as painted at the label's current width.
  QString ShownText() const;

 protected:
  void paintEvent(QPaintEvent* AEvent) override;
};

// Keeps the tooltip of AEdit equal to its whole text.
void ShowWholeTextAsToolTip(QLineEdit& AEdit);

// Sets a text the program derived and scrolls the edit to its start: a path
// or library text is told apart by its beginning, not its tail.
void SetTextFromStart(QLineEdit& AEdit, const QString& AText);

}  // namespace korvane
