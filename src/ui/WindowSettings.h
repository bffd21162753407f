// What the window remembers between runs, in the user's settings of the
// application (QSettings of the organisation and application names the
// program sets): the unit and library settings, the window's size and place,
// the file dialog's last folder and the recently loaded headers.
#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

namespace korvane {

class TfrmMain;

// The fields of the settings panel, as they were left.
void RestoreUnitSettings(TfrmMain& AForm);
void SaveUnitSettings(const TfrmMain& AForm);

struct WindowPlace {
  QSize clientSize;
  std::optional<QPoint> clientPos;  // none: centred on the screen
};
WindowPlace RememberedWindowPlace(QSize ADefaultClientSize);
void SaveWindowPlace(const TfrmMain& AForm);

QString LastHeaderFolder();
void RememberHeaderFolder(const QString& AFolder);

// Most recent first, at most kRecentHeaderCount, each path once.
inline constexpr int kRecentHeaderCount = 8;
QStringList RecentHeaders();
void RememberRecentHeader(const QString& APath);

}  // namespace korvane
