// Faults found by using the window as people do, each held down by a test.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QScreen>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>

#include "ui/ConversionButtons.h"
#include "ui/LongTexts.h"
#include "ui/MainFormFixture.h"
#include "ui/WindowPlacement.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

TEST_F(MainFormTest, LongNamesShowTheirTellingPartAndTheWholeTextAsToolTip) {
  const fs::path header =
      folder_.Write("SDK/OrvikMapKitExtensions.framework/Headers/OMMapViewAnnotationController.h", "int A(void);\n");
  Form().show();
  Form().LoadFile(PathText(header));
  QApplication::processEvents();

  // The cast to ElidedLabel reaches ShownText; it holds only while lblUnitName really is an
  // ElidedLabel.
  auto* label = static_cast<ElidedLabel*>(Form().lblUnitName);
  EXPECT_EQ(label->text(), "iOSApi.OMMapViewAnnotationController.pas");
  EXPECT_EQ(label->toolTip(), label->text());
  EXPECT_LE(label->geometry().right(), Form().Panel1->width()) << "inside the panel";
  // The shown text must fit the label's contents width.
  EXPECT_LE(label->fontMetrics().horizontalAdvance(label->ShownText()), label->contentsRect().width());
  // Too long for its room at the starting width: the end shows.
  EXPECT_TRUE(label->ShownText().startsWith(QChar(0x2026))) << label->ShownText().toStdString();
  EXPECT_TRUE(label->text().endsWith(label->ShownText().mid(1))) << label->ShownText().toStdString();
  // More than 8 characters, so more than the bare ".pas" ending shows.
  EXPECT_GT(label->ShownText().size(), 8) << "more than the ending";
  Form().resize(1400, 644);
  QApplication::processEvents();
  EXPECT_EQ(label->ShownText(), label->text()) << "a wider window gives it room";

  for (QLineEdit* edit : {Form().edtStaticLibPath, Form().edtStaticLibFileName, Form().edtStaticLibPathIncContent}) {
    // Each field's cursor sits at 0 so its start shows, and its tool tip carries the whole text.
    EXPECT_EQ(edit->cursorPosition(), 0) << edit->objectName().toStdString() << ": its start shows";
    EXPECT_EQ(edit->toolTip(), edit->text());
  }
  EXPECT_EQ(Form().edtStaticLibPath->text(), "{$I FrameworkDylibPath_OrvikMapKitExtensions.inc}");
}

TEST_F(MainFormTest, TabMovesTheFocusAndLeavesTheMemosAsTheyWere) {
  SetInput("@interface Clock : NSObject\n@end");
  Form().memODCodeLines->setPlainText("unit Clock;");
  Form().show();
  Form().activateWindow();
  QApplication::processEvents();
  for (QPlainTextEdit* memo : {Form().memOCCodeLines, Form().memODCodeLines}) {
    const QString text = memo->toPlainText();
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
      memo->setFocus();
      // With all text selected, a Tab key that typed into the memo would replace everything.
      memo->selectAll();  // as a double click leaves it
      // A back tab is sent with Shift, as the keyboard sends it.
      QTest::keyClick(memo, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
      EXPECT_EQ(memo->toPlainText(), text) << memo->objectName().toStdString();
      EXPECT_FALSE(memo->hasFocus()) << memo->objectName().toStdString() << " kept the focus";
    }
  }
}

TEST_F(MainFormTest, ClearAndTheMacroCutAreUndoneByOneUndo) {
  const std::string header = "@interface Clock : NSObject\n- (void)stop API_AVAILABLE(ios(10.0));\n@end";
  for (QPushButton* button : {Form().btnClear, Form().btnConvertClass}) {
    SetInput(header);
    button->click();
    // The ASSERT stops this case if the button left the input as it was, since undo would then
    // prove nothing.
    ASSERT_NE(Input(), header) << button->objectName().toStdString();
    Form().memOCCodeLines->undo();
    EXPECT_EQ(Input(), header) << button->objectName().toStdString();
  }
}

TEST_F(MainFormTest, AfterAFailedWriteTheOutputShowsTheUnitOfTheHeaderThatFailed) {
  const fs::path good = folder_.Write("Good.h", "int Good(void);\n");
  const fs::path blocked = folder_.Write("Blocked.h", "int Blocked(void);\n");
  // A folder under the unit's file name makes that write fail.
  fs::create_directories(folder_.Path() / "iOSApi.Blocked.pas");  // a unit file cannot replace it
  chosen_ = {PathText(good), PathText(blocked)};
  Form().Button2->click();
  Form().btnSaveToFile->click();
  ASSERT_EQ(errors_.size(), 1);
  EXPECT_EQ(Input(), "int Blocked(void);");
  // The memos show the header that failed and its converted unit, not the last one that succeeded.
  EXPECT_NE(Output().find("function Blocked"), std::string::npos) << Output();
}

TEST(WindowPlacement, TheWindowFitsTheAvailableAreaWithItsFrame) {
  struct Case {
    const char* screen;
    QRect available;
    std::optional<QPoint> clientPos;
    QSize client;  // expected
  };
  const QSize start(964, 644);
  const QMargins frame = kTypicalFrame;
  // The expected sizes follow from kTypicalFrame adding 8 across and 34 down. Where the start size
  // does not fit, the client is the available area less the frame. A remembered place off the
  // screen is pulled back onto it. On the second screen the start size fits and is kept. Below the
  // minimum the client stays at kMinimumClientSize.
  const Case cases[] = {
      {"roomy, centred", {0, 0, 1920, 1050}, std::nullopt, start},
      {"1366x768 at 125 %", {0, 0, 1093, 590}, std::nullopt, {964, 590 - 34}},
      {"1280x900 at 150 %, remembered off the screen", {0, 0, 853, 600}, QPoint(-82, -13), {853 - 8, 600 - 34}},
      {"second screen on the right", {1920, 0, 1280, 1000}, QPoint(3000, 900), start},
      {"smaller than the minimum", {0, 0, 500, 400}, std::nullopt, kMinimumClientSize},
  };
  for (const Case& c : cases) {
    const QRect client = ClientGeometryOnScreen(start, c.clientPos, c.available, frame);
    EXPECT_EQ(client.size(), c.client) << c.screen;
    const QRect outer = client.marginsAdded(frame);
    EXPECT_TRUE(c.available.contains(outer.topLeft())) << c.screen << ": the title bar on the screen";
    // At the minimum size the window may hang off the area, so only its title bar corner is
    // required on it.
    if (c.client != kMinimumClientSize) {
      EXPECT_TRUE(c.available.contains(outer)) << c.screen;
    }
  }
  const QRect centred = ClientGeometryOnScreen(start, std::nullopt, {0, 0, 1920, 1050}, frame);
  // Without a remembered place, the framed window is centred on the available area.
  EXPECT_EQ(centred.marginsAdded(frame).center(), QRect(0, 0, 1920, 1050).center());
}

TEST_F(MainFormTest, ARememberedPlaceOffTheScreenOpensOnIt) {
  QSettings settings;
  settings.setValue("window/clientSize", QSize(3000, 2000));
  settings.setValue("window/clientPosition", QPoint(-500, 4000));
  const QRect available = QApplication::primaryScreen()->availableGeometry();
  // A remembered size too large and a place off every screen still give a framed window inside the
  // primary screen.
  EXPECT_TRUE(available.contains(Form().geometry().marginsAdded(kTypicalFrame)));
  EXPECT_EQ(Form().minimumSize(), kMinimumClientSize);
}

// Every control of APanel: inside it, clear of the others, its caption whole
// (but for AElided, which elides what does not fit).
void ExpectControlsWholeAndApart(QWidget* APanel, int AWindowWidth, const QWidget* AElided) {
  // Direct children only, so the widgets inside a control are not compared with the panel's
  // controls.
  const QList<QWidget*> controls = APanel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (QWidget* control : controls) {
    const std::string name = control->objectName().toStdString() + " at width " + std::to_string(AWindowWidth);
    EXPECT_TRUE(APanel->rect().contains(control->geometry())) << name;
    for (QWidget* other : controls) {
      if (other == control) continue;
      // Every pair is checked, each from both sides.
      EXPECT_FALSE(control->geometry().intersects(other->geometry())) << name << " / " << other->objectName().toStdString();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
      // A check box's caption follows its box; a push button's has a margin.
      const int room = qobject_cast<QPushButton*>(control) ? button->width() - 8 : button->width();
      EXPECT_LE(qobject_cast<QPushButton*>(control) ? button->fontMetrics().horizontalAdvance(button->text())
                                                     : button->sizeHint().width(), room) << name;
    } else if (auto* label = qobject_cast<QLabel*>(control); label && control != AElided) {
      // Other labels must be wide enough for their whole text; only AElided may cut its text.
      EXPECT_LE(label->sizeHint().width(), label->width()) << name;
    }
  }
}

TEST_F(MainFormTest, ANarrowWindowShrinksThePanelsThenScrollsThem) {
  struct Case {
    int width;
    int panelWidth;  // expected
    bool scrolls;
  };
  // 845: the client width of a 1280 x 900 screen at 150 %.
  const Case cases[] = {{964, 964, false}, {1200, 1200, false}, {845, 845, false}, {700, 772, true}};
  Form().show();
  for (const Case& c : cases) {
    Form().resize(c.width, 600);
    QApplication::processEvents();
    EXPECT_EQ(Form().Panel1->width(), c.panelWidth) << c.width;
    EXPECT_EQ(Form().pnlPanels->horizontalScrollBar()->isVisible(), c.scrolls) << c.width;
    // The viewport is at least as tall as its content, so the scroll bar never hides the bottom
    // row.
    EXPECT_GE(Form().pnlPanels->viewport()->height(), Form().pnlPanels->widget()->height()) << "no row cut off";
    // The memos halve the window's width even while the panels scroll; 845 / 2 gives 422.
    EXPECT_EQ(Form().memOCCodeLines->width(), c.width / 2);
    ExpectControlsWholeAndApart(Form().pnlButtons, c.width, nullptr);
    ExpectControlsWholeAndApart(Form().Panel1, c.width, Form().lblUnitName);
  }
  Form().resize(964, 644);
  QApplication::processEvents();
  for (const ConversionButton& entry : ConversionButtons()) {
    // Back at 964 every conversion button returns exactly to its table geometry.
    EXPECT_EQ((Form().*entry.field)->geometry(), entry.geometry) << "back at the starting width: as drawn";
  }
}

TEST_F(MainFormTest, PressingTheBlankPartOfTheListKeepsTheSelection) {
  chosen_ = {PathText(folder_.Write("First.h", "int First(void);\n")),
             PathText(folder_.Write("Second.h", "int Second(void);\n"))};
  Form().Button2->click();
  Form().show();
  QApplication::processEvents();
  QListWidget& list = *Form().memNeedConvertFilePath;
  const QPoint blank(5, list.viewport()->height() - 2);
  // The point must hit no item, or the test would press an entry.
  ASSERT_FALSE(list.indexAt(blank).isValid());

  list.setCurrentRow(1);
  QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, blank);
  // Pressing the blank part keeps row 1 selected, and a double click there still loads it.
  EXPECT_TRUE(list.item(1)->isSelected());
  QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, blank);
  EXPECT_EQ(Input(), "int Second(void);");

  // Pressing an entry still selects it.
  QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, list.visualItemRect(list.item(0)).center());
  // Pressing an entry moves the selection to it.
  EXPECT_TRUE(list.item(0)->isSelected());
  EXPECT_FALSE(list.item(1)->isSelected());
}

TEST_F(MainFormTest, StatusTextsCountInSingularAndPlural) {
  struct Case {
    const char* input;
    // A pointer to a TfrmMain member, applied to the window when the case runs.
    QPushButton* TfrmMain::*button;
    const char* status;
  };
  const Case cases[] = {
      {"int A(void);", &TfrmMain::btnConvertOCHeaderFile, "Converted 1 line as one header"},
      {"int A(void);\nint B(void);", &TfrmMain::btnConvertOCHeaderFile, "Converted 2 lines as one header"},
      {"- (void)stop;", &TfrmMain::btnConvertOCProcedure, "Converted 1 line one by one"},
      {"typedef enum {\n A\n} E;", &TfrmMain::btnConvertEnum, "Converted 3 lines as one declaration"},
  };
  for (const Case& c : cases) {
    SetInput(c.input);
    (Form().*c.button)->click();
    EXPECT_EQ(Form().statusBar()->currentMessage(), c.status);
  }
  chosen_ = {PathText(folder_.Write("One.h", "int One(void);\n"))};
  Form().Button2->click();
  EXPECT_EQ(Form().statusBar()->currentMessage(), "1 header file chosen, loaded " + chosen_[0]);
  Form().btnSaveToFile->click();
  EXPECT_EQ(Form().statusBar()->currentMessage(), "1 unit written");
  // Appending keeps One.h first, so the status still names it as loaded.
  chosen_.append(PathText(folder_.Write("Two.h", "int Two(void);\n")));
  Form().Button2->click();
  EXPECT_EQ(Form().statusBar()->currentMessage(), "2 header files chosen, loaded " + chosen_[0]);
  Form().btnSaveToFile->click();
  EXPECT_EQ(Form().statusBar()->currentMessage(), "2 units written");
}

TEST_F(MainFormTest, ConvertToUnitFileWithAnEmptyListSaysSo) {
  Form().btnSaveToFile->click();
  // An empty list leaves a hint in the status bar rather than silence.
  EXPECT_EQ(Form().statusBar()->currentMessage(), "No header files listed: choose them with Load From File");
}

// The progress dialog, looked up while the batch shows a unit.
QProgressDialog* BatchProgress(TfrmMain& AForm) { return AForm.findChild<QProgressDialog*>("BatchProgress"); }

TEST_F(MainFormTest, TheProgressDialogCarriesTheWindowsTitleAndCancelStopsTheBatch) {
  for (const char* name : {"A.h", "B.h", "C.h"}) chosen_.append(PathText(folder_.Write(name, "int X(void);\n")));
  Form().Button2->click();
  QString title;
  // The output memo changes as each unit is shown. This hook reads the dialog's title and cancels
  // during the first unit, with the window as the connection's context.
  QObject::connect(Form().memODCodeLines, &QPlainTextEdit::textChanged, &Form(), [&] {
    if (QProgressDialog* progress = BatchProgress(Form())) {
      title = progress->windowTitle();
      progress->cancel();  // as the Cancel button does, while the first unit is being written
    }
  });
  Form().btnSaveToFile->click();
  EXPECT_EQ(title, "Korvane V1.0");
  // The unit being written when the cancel came is kept; B and C are counted as not converted.
  EXPECT_TRUE(fs::exists(folder_.Path() / "iOSApi.A.pas")) << "the unit being written is kept";
  EXPECT_FALSE(fs::exists(folder_.Path() / "iOSApi.B.pas"));
  EXPECT_EQ(Form().statusBar()->currentMessage(), "1 unit written; cancelled, 2 not converted");
  EXPECT_TRUE(errors_.isEmpty());
  // The central widget is enabled again once the batch is over.
  EXPECT_TRUE(Form().centralWidget()->isEnabled());
}

}  // namespace
}  // namespace korvane
