// What users of the window expect beyond the original controls: shortcuts
// and menus, remembered settings, an editable file list, the byte-order mark.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include "support/TempFolder.h"
#include "ui/FileListEditing.h"
#include "ui/MainFormFixture.h"
#include "ui/WindowMenus.h"
#include "ui/WindowSettings.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;
using testsupport::ReadBytes;

// Bytes expected at the very start of a saved file when chkUtf8Bom is ticked.
constexpr char kBom[] = "\xEF\xBB\xBF";

// The window must be shown and active for key clicks to reach the memo's shortcuts; the assertion
// stops the test early if activation failed, since every press below would then fail for an
// unrelated reason.
TEST_F(MainFormTest, ShortcutsReachTheirCommandsFromTheMemos) {
  chosen_ = {PathText(folder_.Write("Map.h", "void MapReload(void);\n"))};
  saveAs_ = PathText(folder_.Path() / "Saved.pas");
  Form().show();
  Form().activateWindow();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::activeWindow(), &Form());

  // Each press refocuses memOCCodeLines first, because a command such as loading may move focus,
  // and the shortcuts must work from inside the memo, where a plain key would be typed as text.
  const auto press = [&](QKeyCombination AKeys) {
    Form().memOCCodeLines->setFocus();
    QTest::keyClick(Form().memOCCodeLines, AKeys.key(), AKeys.keyboardModifiers());
  };
  // No header is listed yet, so converting to a unit reports the empty list in the status bar
  // instead of writing files.
  press(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
  EXPECT_EQ(Form().statusBar()->currentMessage().toStdString(), "No header files listed: choose them with Load From File")
      << "Ctrl+Shift+S: Convert To Unit File";
  press(Qt::CTRL | Qt::Key_O);
  EXPECT_EQ(Input(), "void MapReload(void);") << "Ctrl+O: Load From File";
  // Both the main Return key and the keypad Enter must run Convert Simple; the output is cleared
  // each round so the find checks the new result, and the unchanged one-line input shows the memo
  // did not also take the key as a line break.
  for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
    Form().memODCodeLines->clear();
    press(Qt::CTRL | enter);
    EXPECT_NE(Output().find("procedure MapReload"), std::string::npos) << "Ctrl+Enter: Convert Simple";
    EXPECT_EQ(Input(), "void MapReload(void);") << "no line break typed";
  }
  // saveAs_ was set above as the dialog's answer, so Ctrl+S writes Saved.pas without user input.
  press(Qt::CTRL | Qt::Key_S);
  EXPECT_TRUE(fs::exists(folder_.Path() / "Saved.pas")) << "Ctrl+S: save the output";
  EXPECT_EQ(Form().Actions.about->shortcut(), QKeySequence(Qt::Key_F1));
}

TEST_F(MainFormTest, AboutNamesTheVersionAndTheLicencesAndTheWindowHasItsIcon) {
  const QString about = AboutText();
  // Each listed part must appear somewhere in the about text, in any order.
  for (const char* part : {KORVANE_VERSION, "Qt", "LGPL version 3", "libuuid", "BSD 3-Clause"}) {
    EXPECT_TRUE(about.contains(part)) << part;
  }
  EXPECT_FALSE(Form().windowIcon().pixmap(32, 32).isNull()) << "the SVG icon is built in and drawn";
}

TEST_F(MainFormTest, SavingTheOutputWritesTheBytesOfTheUnitFileWithTheMarkAsTicked) {
  // The comment line holds multi-byte text that must reach the unit byte for byte, with or without
  // the mark.
  const fs::path header = folder_.Write("Caf.h", "// \xE5\x92\x96\xE5\x95\xA1\nint Caf(void);\n");
  chosen_ = {PathText(header)};
  Form().Button2->click();
  for (const bool ticked : {false, true}) {
    Form().chkUtf8Bom->setChecked(ticked);
    Form().btnSaveToFile->click();
    const std::string unit = ReadBytes(folder_.Path() / "iOSApi.Caf.pas");
    EXPECT_EQ(unit.starts_with(kBom), ticked);
    EXPECT_NE(unit.find("\xE5\x92\x96\xE5\x95\xA1"), std::string::npos);

    saveAs_ = PathText(folder_.Path() / "Saved.pas");
    // SaveOutputAs must write exactly the bytes of the unit just saved, and must offer that unit's
    // own path as the suggested name.
    Form().SaveOutputAs();
    EXPECT_EQ(ReadBytes(folder_.Path() / "Saved.pas"), unit) << "ticked: " << ticked;
    EXPECT_EQ(suggested_, PathText(folder_.Path() / "iOSApi.Caf.pas"));
  }
  // The include file is written as the units are.
  Form().edtStaticLibFileName->setText("Lib.inc");
  // chkUtf8Bom is still ticked from the loop's last round, so the include file gets the mark, the
  // text and a CRLF ending.
  Form().edtStaticLibPathIncContent->setText("'Lib'");
  Form().btnSaveToFile->click();
  EXPECT_EQ(ReadBytes(folder_.Path() / "Lib.inc"), std::string(kBom) + "'Lib'\r\n");

  saveAs_.clear();  // a cancelled dialog writes nothing
  // Removing the file first makes its absence prove that the cancelled save wrote nothing.
  fs::remove(folder_.Path() / "Saved.pas");
  Form().SaveOutputAs();
  EXPECT_FALSE(fs::exists(folder_.Path() / "Saved.pas"));
}

// Resetting form_ ends this window; the next Form() call builds a new one, which must show every
// field, both boxes and the geometry from the earlier run.
TEST_F(MainFormTest, SettingsAndThePlaceAreRememberedBetweenRuns) {
  Form().edtUnitNamePrefix->setText("Demo.");
  Form().edtUnitNameSuffix->setText("_iOS");
  Form().edtStaticLibPath->setText("'libAtlas.a'");
  Form().edtStaticLibFileName->setText("Atlas.inc");
  Form().edtStaticLibPathIncContent->setText("'Atlas'");
  Form().chkIsAutoNameLibInc->setChecked(false);
  Form().chkUtf8Bom->setChecked(true);
  Form().show();
  Form().setGeometry(100, 120, 1000, 700);
  // processEvents lets the new geometry take effect before the window is closed and destroyed.
  QApplication::processEvents();
  Form().close();
  form_.reset();

  EXPECT_EQ(Form().edtUnitNamePrefix->text(), "Demo.");
  EXPECT_EQ(Form().edtUnitNameSuffix->text(), "_iOS");
  EXPECT_EQ(Form().edtStaticLibPath->text(), "'libAtlas.a'");
  EXPECT_EQ(Form().edtStaticLibFileName->text(), "Atlas.inc");
  EXPECT_EQ(Form().edtStaticLibPathIncContent->text(), "'Atlas'");
  EXPECT_FALSE(Form().chkIsAutoNameLibInc->isChecked());
  EXPECT_TRUE(Form().chkUtf8Bom->isChecked());
  EXPECT_EQ(Form().geometry(), QRect(100, 120, 1000, 700));
}

TEST_F(MainFormTest, RecentHeadersAndTheDialogsFolderAreRemembered) {
  const fs::path first = folder_.Write("a/First.h", "int First(void);\n");
  const fs::path second = folder_.Write("b/Second.h", "int Second(void);\n");
  chosen_ = {PathText(first)};
  Form().Button2->click();
  // Loading through the dialog also remembers the header's folder for the next dialog.
  EXPECT_EQ(LastHeaderFolder(), PathText(first.parent_path()));
  Form().LoadFile(PathText(second));
  Form().LoadFile(PathText(first));
  // Loading second and then first again puts first on top and keeps a single entry for it.
  EXPECT_EQ(RecentHeaders(), (QStringList{PathText(first), PathText(second)})) << "most recent first, each once";
  // Remembering two more paths than kRecentHeaderCount leaves exactly that many entries.
  for (int i = 0; i < kRecentHeaderCount + 2; ++i) RememberRecentHeader(QString("/h/%1.h").arg(i));
  EXPECT_EQ(RecentHeaders().size(), kRecentHeaderCount);

  // The rebuilt form fills the menu when it is about to show, so the header remembered after the
  // reset comes first; emitting aboutToShow fills it without opening it, and triggering the entry
  // loads that file into the input memo.
  form_.reset();
  RememberRecentHeader(PathText(second));
  QMenu& menu = *Form().Actions.recentHeaders;
  emit menu.aboutToShow();
  ASSERT_EQ(menu.actions().size(), kRecentHeaderCount);
  EXPECT_EQ(menu.actions().first()->text(), PathText(second));
  menu.actions().first()->trigger();
  EXPECT_EQ(Input(), "int Second(void);");
}

TEST(FileListChoosing, AddsWhatIsNotListedOrReplaces) {
  const QStringList listed{"/a/One.h", "/a/Two.h"};
  const QStringList chosen{"/b/Three.h", "/a/Two.h"};
  // Add keeps the listed order and appends only chosen paths not yet listed, so /a/Two.h stays
  // once; Replace takes the chosen list as it is; Cancel leaves the list unchanged.
  EXPECT_EQ(ListedAfterChoosing(listed, chosen, ChosenHeaders::Add), (QStringList{"/a/One.h", "/a/Two.h", "/b/Three.h"}));
  EXPECT_EQ(ListedAfterChoosing(listed, chosen, ChosenHeaders::Replace), chosen);
  EXPECT_EQ(ListedAfterChoosing(listed, chosen, ChosenHeaders::Cancel), listed);
}

TEST_F(MainFormTest, TheFileListIsEditedAndEveryEditRemembered) {
  const QString one = PathText(folder_.Write("a/One.h", "int One(void);\n"));
  const QString two = PathText(folder_.Write("a/Two.h", "int Two(void);\n"));
  const QString three = PathText(folder_.Write("b/Three.h", "int Three(void);\n"));
  // Reads the list file from the working directory, one path per CRLF-ended line, dropping the
  // empty piece after the last break.
  const auto remembered = [] { return QString::fromStdString(ReadBytes("NeedConvertFilePaths.txt")).split("\r\n", Qt::SkipEmptyParts); };
  chosen_ = {one, two};
  Form().Button2->click();
  // The Add or Replace question is asked only when the list already has entries.
  EXPECT_EQ(asked_, 0) << "nothing listed yet: nothing to ask";

  chosen_ = {three};
  answer_ = ChosenHeaders::Add;
  Form().Button2->click();
  EXPECT_EQ(asked_, 1);
  EXPECT_EQ(remembered(), (QStringList{one, two, three}));
  EXPECT_EQ(Input(), "int Three(void);") << "the first chosen is loaded";

  // Cancel must change neither the list nor the input memo.
  answer_ = ChosenHeaders::Cancel;
  SetInput("kept");
  Form().Button2->click();
  EXPECT_EQ(remembered(), (QStringList{one, two, three}));
  EXPECT_EQ(Input(), "kept");

  QListWidget& list = *Form().memNeedConvertFilePath;
  Form().show();
  Form().activateWindow();
  QApplication::processEvents();
  list.setFocus();
  list.setCurrentRow(0);
  // Delete on the focused list removes the current row, and the file must be rewritten at once.
  QTest::keyClick(&list, Qt::Key_Delete);
  EXPECT_EQ(remembered(), (QStringList{two, three}));

  // Moving row 1 above row 0 through the model must also be saved, reversing the two remaining
  // paths.
  list.model()->moveRow({}, 1, {}, 0);  // what a drag does
  EXPECT_EQ(remembered(), (QStringList{three, two}));

  answer_ = ChosenHeaders::Replace;
  chosen_ = {one};
  // Replace drops every earlier entry and leaves only the chosen path.
  Form().Button2->click();
  EXPECT_EQ(remembered(), QStringList{one});
}

}  // namespace
}  // namespace korvane
