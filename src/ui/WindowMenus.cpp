/*
 * Builds the main window's menu bar and routes each action to the form, some to its slots and some
 * by clicking the window's existing buttons. The recent-headers submenu is rebuilt from the
 * settings each time it is about to open, so it lists headers remembered since the window started.
 * Each action gets an object name and its shortcuts. The returned WindowActions gives the caller
 * the actions and the submenu.
 */
#include "ui/WindowMenus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>

#include "ui/MainForm.h"
#include "ui/WindowSettings.h"

namespace korvane {

namespace {

// Adds an action the menu owns, with every shortcut in AKeys.
QAction* AddAction(QMenu& AMenu, const char* AName, const QString& ACaption,
                   const QList<QKeySequence>& AKeys) {
  QAction* action = AMenu.addAction(ACaption);
  action->setObjectName(AName);
  action->setShortcuts(AKeys);
  return action;
}

}  // namespace

WindowActions CreateWindowMenus(TfrmMain& AForm) {
  QMenuBar& bar = *AForm.menuBar();
  QMenu& file = *bar.addMenu("&File");
  WindowActions actions{};
  actions.loadFromFile = AddAction(file, "actLoadFromFile", "&Load From File...", {QKeySequence::Open});
  actions.recentHeaders = file.addMenu("&Recent Headers");
  actions.recentHeaders->setObjectName("mnuRecentHeaders");
  file.addSeparator();
  // Return and the keypad's Enter are both "Enter" to the user.
  actions.convertSimple = AddAction(file, "actConvertSimple", "Convert &Simple",
                                    {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
  actions.saveOutput = AddAction(file, "actSaveOutput", "&Save Output As...", {QKeySequence::Save});
  actions.convertToUnitFiles = AddAction(file, "actConvertToUnitFiles", "&Convert To Unit File",
                                         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
  file.addSeparator();
  QAction* quit = AddAction(file, "actQuit", "&Quit", {QKeySequence::Quit});
  QMenu& help = *bar.addMenu("&Help");
  actions.about = AddAction(help, "actAbout", "&About Korvane", {QKeySequence(Qt::Key_F1)});

  QObject::connect(actions.loadFromFile, &QAction::triggered, &AForm, &TfrmMain::Button2Click);
  // Clicking the button runs the button's own code, and a disabled button ignores the click, so
  // the shortcut does nothing then too.
  QObject::connect(actions.convertSimple, &QAction::triggered, AForm.btnConvertOCHeaderFile, &QPushButton::click);
  QObject::connect(actions.saveOutput, &QAction::triggered, &AForm, &TfrmMain::SaveOutputAs);
  QObject::connect(actions.convertToUnitFiles, &QAction::triggered, AForm.btnSaveToFile, &QPushButton::click);
  // The window goes through its close event, as when its frame is closed.
  QObject::connect(quit, &QAction::triggered, &AForm, &TfrmMain::close);
  QObject::connect(actions.about, &QAction::triggered, &AForm, [&AForm] {
    QMessageBox::about(&AForm, "About Korvane", AboutText());
  });
  QMenu* recent = actions.recentHeaders;
  // The lambda captures the submenu pointer and the form, because the WindowActions is returned by
  // value.
  QObject::connect(recent, &QMenu::aboutToShow, &AForm, [recent, &AForm] { FillRecentHeadersMenu(*recent, AForm); });
  return actions;
}

// %1 comes from the build's KORVANE_VERSION, and %2 is the Qt version loaded at run time.
QString AboutText() {
  return QString(
             "<p><b>Korvane %1</b><br>Turns Objective-C and C headers of iOS frameworks into Delphi import "
             "units.</p>"
             "<p>Libraries used:</p><ul>"
             "<li>Qt %2 (Core, Gui, Widgets; SVG for the icon): GNU LGPL version 3</li>"
             "<li>libuuid (util-linux): BSD 3-Clause licence</li>"
             "<li>libstdc++ (GCC): GNU GPL version 3 with the GCC Runtime Library Exception</li>"
             "</ul>")
      .arg(KORVANE_VERSION, qVersion());
}

void FillRecentHeadersMenu(QMenu& AMenu, TfrmMain& AForm) {
  // Clearing first deletes the old entries the menu owns, together with their connections, so
  // reopening never stacks entries.
  AMenu.clear();
  const QStringList recent = RecentHeaders();
  for (const QString& path : recent) {
    // Each path is captured by value, so the entry keeps its path after the list is gone.
    QObject::connect(AMenu.addAction(path), &QAction::triggered, &AForm, [&AForm, path] { AForm.LoadFile(path); });
  }
  // An empty list gets one disabled entry, so the submenu never opens blank.
  if (recent.isEmpty()) AMenu.addAction("(none yet)")->setEnabled(false);
}

}  // namespace korvane
