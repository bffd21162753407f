// Making the window's controls at the fixed places of its layout.
#pragma once

#include <QString>
#include <initializer_list>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace korvane {

// The client size at start, which the fixed layout is drawn for.
inline constexpr int kClientWidth = 964;
inline constexpr int kClientHeight = 644;
// The pixel size of the font the panels' layout is drawn for.
inline constexpr int kPanelFontPixels = 11;

template <class TWidget>
TWidget* Named(TWidget* AWidget, const QString& AName) {
  AWidget->setObjectName(AName);
  return AWidget;
}

// A raised panel of fixed height, with a centred caption or none.
QLabel* MakeCaptionPanel(const QString& AName, const QString& ACaption, int AHeight);
QFrame* MakePanel(const QString& AName, int AHeight);

QPushButton* MakeButton(QWidget* AParent, const QString& AName, const QString& ACaption, int ALeft,
                        int ATop, int AWidth, int AHeight);
QLabel* MakeLabel(QWidget* AParent, const QString& AName, const QString& ACaption, int ALeft, int ATop);
// The same with a label of a kind of its own.
QLabel* MakeLabel(QWidget* AParent, QLabel* ALabel, const QString& AName, const QString& ACaption,
                  int ALeft, int ATop);
QLineEdit* MakeEdit(QWidget* AParent, const QString& AName, const QString& AText, int ALeft, int ATop,
                    int AWidth);
QCheckBox* MakeCheckBox(QWidget* AParent, const QString& AName, const QString& ACaption, int ALeft, int ATop);

// Keeps the given left edges of a row where the font allows, and moves a
// control right where the one before it would otherwise overlap it.
void SpreadRow(std::initializer_list<QWidget*> ARow);

// The spaces one tab advances in the memos.
inline constexpr int kMemoTabSpaces = 4;

// A memo of source text: no wrapping, both scroll bars, a fixed-pitch font,
// tab stops kMemoTabSpaces characters apart, and Tab moving the focus on as
// in the original memo controls, which take no tabs.
QPlainTextEdit* MakeMemo(const QString& AName);

}  // namespace korvane
