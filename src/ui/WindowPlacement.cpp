/*
 * Works out where the main window opens so that its frame lies on a screen's available area,
 * shrinking the window when needed. ClientGeometryOnScreen is plain arithmetic on rectangles;
 * PlaceOnScreen picks the screen and the frame margins, calls it and applies the result.
 */
#include "ui/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace korvane {

namespace {

// AStart moved so that ALength from it lies within [AFirst, AFirst + ARoom);
// when it cannot, the start stays on the area.
int Inside(int AStart, int ALength, int AFirst, int ARoom) {
  // For example, start 900, length 400 and area 0 to 1280 give min(900, 880) = 880. A length
  // larger than the room gives max(0, a negative number) = 0, so the left or top edge stays
  // visible.
  return std::max(AFirst, std::min(AStart, AFirst + ARoom - ALength));
}

}  // namespace

QRect ClientGeometryOnScreen(QSize AClientSize, std::optional<QPoint> AClientPos, QRect AAvailable,
                             QMargins AFrame) {
  const QSize room = AAvailable.size().shrunkBy(AFrame);
  // The minimum wins over the room. On an area smaller than kMinimumClientSize plus the frame, the
  // window overhangs, and Inside keeps its top left on the area.
  const QSize client = AClientSize.boundedTo(room).expandedTo(kMinimumClientSize);
  QRect frame(QPoint(), client.grownBy(AFrame));
  if (AClientPos) {
    frame.moveTopLeft(*AClientPos - QPoint(AFrame.left(), AFrame.top()));
  } else {
    frame.moveCenter(AAvailable.center());
  }
  frame.moveTopLeft({Inside(frame.left(), frame.width(), AAvailable.left(), AAvailable.width()),
                     Inside(frame.top(), frame.height(), AAvailable.top(), AAvailable.height())});
  return frame.marginsRemoved(AFrame);
}

void PlaceOnScreen(QWidget& AWindow, QSize AClientSize, std::optional<QPoint> AClientPos) {
  // A remembered position on no attached screen finds none and falls back to the primary screen.
  const QScreen* screen = AClientPos ? QGuiApplication::screenAt(*AClientPos) : nullptr;
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) {
    AWindow.resize(AClientSize);
    return;
  }
  const QWindow* handle = AWindow.windowHandle();
  // A window gets its real frame margins only once it is shown; until then the typical frame is
  // assumed.
  const QMargins frame = handle != nullptr && handle->isVisible() ? handle->frameMargins() : kTypicalFrame;
  AWindow.setGeometry(ClientGeometryOnScreen(AClientSize, AClientPos, screen->availableGeometry(), frame));
}

}  // namespace korvane
