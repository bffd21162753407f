// Where the window opens: at its remembered or starting size and place, but
// always whole on the screen's available area (a small screen at 125 or 150 %
// scaling has less room than the window's starting size).
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

class QWidget;

namespace korvane {

// The smallest client size that still shows the panels' captions and some
// lines of each memo; it fits an 800 x 600 screen and a 1024 x 768 one at
// 150 % with the window's frame.
inline constexpr QSize kMinimumClientSize(560, 440);

// A frame of the usual title bar and borders, for a window not yet shown,
// whose frame the window manager has not told yet.
inline constexpr QMargins kTypicalFrame(4, 30, 4, 4);

// The client rectangle for AClientSize, shrunk so that it and AFrame fit
// AAvailable (never below kMinimumClientSize), placed at AClientPos, or
// centred when there is none, and moved so that it and its frame lie inside.
QRect ClientGeometryOnScreen(QSize AClientSize, std::optional<QPoint> AClientPos, QRect AAvailable,
                             QMargins AFrame);

// Gives AWindow that geometry on the available area of the screen it opens on.
void PlaceOnScreen(QWidget& AWindow, QSize AClientSize, std::optional<QPoint> AClientPos);

}  // namespace korvane
