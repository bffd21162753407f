// The window's menu bar and keyboard shortcuts, above the original layout:
// File (load, recent headers, save the output, convert to unit files) and
// Help (About).
#pragma once

#include <QString>

class QAction;
class QMenu;

namespace korvane {

class TfrmMain;

struct WindowActions {
  QAction* loadFromFile;        // Ctrl+O
  QAction* convertSimple;       // Ctrl+Enter
  QAction* saveOutput;          // Ctrl+S
  QAction* convertToUnitFiles;  // Ctrl+Shift+S
  QAction* about;               // F1
  QMenu* recentHeaders;         // filled from the settings when opened
};

WindowActions CreateWindowMenus(TfrmMain& AForm);

// The About box's text: the version and the licences of the libraries the
// program is linked with.
QString AboutText();

// Refills the recent-headers menu from the settings; an entry loads its header.
void FillRecentHeadersMenu(QMenu& AMenu, TfrmMain& AForm);

}  // namespace korvane
