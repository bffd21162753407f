// The window's entry: creates the main window and runs the event loop.
#include <QApplication>

#include "ui/MainForm.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // The names the window's remembered settings are kept under.
  QApplication::setOrganizationName("Korvane");
  QApplication::setApplicationName("Korvane");
  QApplication::setDesktopFileName("korvane");
  korvane::TfrmMain frmMain;
  frmMain.show();
  return application.exec();
}
