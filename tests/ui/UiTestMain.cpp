// The window's tests need an application object and run without a display,
// on a screen roomy enough for the window's starting size, with settings kept
// in a folder of their own rather than the user's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

int main(int argc, char** argv) {
  QTemporaryDir folder;
  const QString screens = folder.filePath("screens.json");
  QFile config(screens);
  if (config.open(QIODevice::WriteOnly)) {
    config.write(R"({"screens": [{"name": "Test", "x": 0, "y": 0, "width": 1280, "height": 1024,)"
                 R"( "logicalDpi": 96, "dpr": 1}]})");
    config.close();
  }
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (platform.isEmpty() || platform == "offscreen") {
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.toLocal8Bit());
  }
  ::testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  QApplication::setOrganizationName("KorvaneTests");
  QApplication::setApplicationName("KorvaneTests");
  QSettings::setDefaultFormat(QSettings::IniFormat);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
  return RUN_ALL_TESTS();
}
