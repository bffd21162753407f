/*
 * Drives the main window through the MainFormTest fixture: its controls and layout, each
 * conversion button, loading headers by dialog, list and drop, and the batch that writes unit
 * files. File choosing and error boxes are the fixture's recordings. A test therefore fills
 * chosen_ before clicking Button2 and reads errors_ afterwards. Each test runs in its own working
 * folder, where the window keeps NeedConvertFilePaths.txt. Where a button's whole output is
 * compared, the expected text comes from the same conversion functions the window calls, with
 * GUIDs masked on both sides.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDropEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QUrl>
#include <filesystem>
#include <map>
#include <regex>

#include "frontend/DeclarationConversion.h"
#include "frontend/InputText.h"
#include "frontend/UnitNaming.h"
#include "ui/ConversionButtons.h"
#include "ui/DroppedHeaders.h"
#include "ui/MainForm.h"
#include "ui/MainFormFixture.h"
#include "ui/MemoLines.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;
using testsupport::ReadBytes;

TEST_F(MainFormTest, ControlsCarryTheirNamesCaptionsAndInitialTexts) {
  struct Caption {
    const char* name;
    const char* text;
  };
  // The conversion buttons are made from their table, in the button panel.
  for (const ConversionButton& entry : ConversionButtons()) {
    // entry.field is a pointer to a TfrmMain member. Applying it to the window reaches the very
    // button the table describes, so the table and the window are checked against each other.
    QPushButton* button = Form().*entry.field;
    ASSERT_NE(button, nullptr) << entry.name;
    EXPECT_EQ(button->objectName(), entry.name);
    EXPECT_EQ(button->text(), entry.caption);
    EXPECT_EQ(button->parentWidget(), Form().pnlButtons) << entry.name;
    // The geometry is compared exactly against the table's rectangle, at the window's starting
    // size.
    EXPECT_EQ(button->geometry(), entry.geometry) << entry.name;
  }
  const Caption buttons[] = {
      {"Button2", "Load From File"},
      {"btnClear", "Clear"},
      {"btnSaveToFile", "Convert To Unit File"},
  };
  for (const auto& b : buttons) {
    auto* button = Find<QPushButton>(b.name);
    ASSERT_NE(button, nullptr) << b.name;
    EXPECT_EQ(button->text(), b.text);
  }
  const Caption labels[] = {
      {"Panel2", "Sub-Module Test"},
      {"Panel3", "Convert Whole"},
      {"Label5", "File path"},
      {"Label1", "Unit Name(Unit ***;UnitName is ***)"},
      {"Label3", "Prefix(Like iOSapi.)"},
      {"Label2", "Suffix(Like _iOSApi)"},
      {"Label4", "Current UnitName is "},
      {"lblUnitName", "lblUnitName"},
      {"lblStaticLibPath", "StaticLib Path(Like '****.a')"},
  };
  for (const auto& l : labels) {
    auto* label = Find<QLabel>(l.name);
    ASSERT_NE(label, nullptr) << l.name;
    EXPECT_EQ(label->text(), l.text);
  }
  const Caption edits[] = {
      {"edtUnitName", ""},
      {"edtUnitNameSuffix", ""},
      {"edtStaticLibFileName", ""},
      {"edtStaticLibPathIncContent", ""},
  };
  for (const auto& e : edits) {
    auto* edit = Find<QLineEdit>(e.name);
    ASSERT_NE(edit, nullptr) << e.name;
    EXPECT_EQ(edit->text(), e.text);
  }
  // The window starts from the settings korvane-cli starts from.
  EXPECT_EQ(Form().edtUnitNamePrefix->text().toStdString(), DefaultUnitSettings().prefix);
  EXPECT_EQ(Form().edtStaticLibPath->text().toStdString(), DefaultUnitSettings().staticLibName);
  auto* check = Find<QCheckBox>("chkIsAutoNameLibInc");
  ASSERT_NE(check, nullptr);
  EXPECT_EQ(check->text(), "Auto generate libpath inc file");
  EXPECT_TRUE(check->isChecked());
  for (const char* panel : {"pnlButtons", "Panel1"}) EXPECT_NE(Find<QFrame>(panel), nullptr);
  ASSERT_NE(Find<QListWidget>("memNeedConvertFilePath"), nullptr);
  EXPECT_EQ(Find<QListWidget>("memNeedConvertFilePath")->count(), 0);
  ASSERT_NE(Find<QPlainTextEdit>("memOCCodeLines"), nullptr);
  ASSERT_NE(Find<QPlainTextEdit>("memODCodeLines"), nullptr);
  // The input memo opens with a sample header, found by its "@interface"; the output memo starts
  // empty.
  EXPECT_NE(Input().find("@interface"), std::string::npos) << "a sample header to start with";
  EXPECT_EQ(Output(), "");
  auto* dialog = Find<QFileDialog>("OpenDialog1");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->nameFilters(), QStringList{"C Header File (*.h)"});
  // The dialog accepts only .h files and lets several existing files be chosen at once.
  EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFiles);
  EXPECT_EQ(Form().windowTitle(), "Korvane V1.0");
  // 964 x 644 is the starting size that the layout arithmetic in later tests builds on.
  EXPECT_EQ(Form().size(), QSize(964, 644));
}

TEST_F(MainFormTest, PanelsAreStackedAboveTheMemosSideBySideAndResizeHalvesTheWidth) {
  Form().show();
  // Layouts only set child geometry once the shown window has processed its events.
  QApplication::processEvents();
  // Half of the 964 starting width.
  EXPECT_EQ(Form().memOCCodeLines->width(), 482);
  const int panelsBottom = Form().Panel3->geometry().bottom();
  for (QWidget* upper : {static_cast<QWidget*>(Form().Panel2), static_cast<QWidget*>(Form().pnlButtons),
                         static_cast<QWidget*>(Form().Panel1)}) {
    EXPECT_LT(upper->geometry().bottom(), Form().Panel3->geometry().top());
    EXPECT_EQ(upper->width(), Form().width());
  }
  const QRect input(Form().memOCCodeLines->mapTo(&Form(), QPoint()), Form().memOCCodeLines->size());
  const QRect output(Form().memODCodeLines->mapTo(&Form(), QPoint()), Form().memODCodeLines->size());
  EXPECT_GT(input.top(), panelsBottom);
  EXPECT_EQ(input.top(), output.top());
  EXPECT_EQ(output.left(), input.right() + 1);

  Form().resize(965, 700);
  QApplication::processEvents();
  // At the odd width 965 the input keeps 482 and the output takes 483, so the two memos still fill
  // the width with no pixel lost.
  EXPECT_EQ(Form().memOCCodeLines->width(), 482);
  EXPECT_EQ(Form().memOCCodeLines->width() + Form().memODCodeLines->width(), 965);
  Form().resize(1200, 700);
  QApplication::processEvents();
  EXPECT_EQ(Form().memOCCodeLines->width(), 600);
  // At 964 the button's right edge leaves a gap of 964 - 941 to the window edge. The same gap at
  // 1200 puts its right() at 1200 - 23 - 1 = 1176.
  EXPECT_EQ(Form().Button2->geometry().right(), 1200 - (964 - 941) - 1)
      << "the button keeps to the right edge";
  // The list widens by exactly the width gained, 1200 - 964 = 236, so it ends up 952 wide.
  EXPECT_EQ(Form().memNeedConvertFilePath->width(), 716 + 1200 - 964) << "the list stretches";
}

TEST_F(MainFormTest, ConvertSimpleOnAnEmptyInputShowsOneEmptyLine) {
  SetInput("");
  // "old" shows that an empty input replaces the output rather than leaving it be.
  Form().memODCodeLines->setPlainText("old");
  Form().btnConvertOCHeaderFile->click();
  EXPECT_EQ(Output(), "");
  SetInput("int Sum(int a, int b);");
  Form().btnConvertOCHeaderFile->click();
  // The single declaration comes back after an empty first line as its commented source, then its
  // conversion.
  EXPECT_EQ(Output(), "\n//int Sum(int a, int b);\n{} function Sum(a:Integer;b:Integer):Integer;cdecl;");
}

TEST_F(MainFormTest, EachButtonConvertsWithItsElementKind) {
  struct Case {
    std::string input;
    std::string mark;  // a piece of the output only this kind makes
  };
  const std::map<std::string, Case> cases = {
      {"btnConvertClass", {"@interface Clock : NSObject\n- (void)stop;\n@end", "ClockClass=interface"}},
      {"btnConvertOCProtocol", {"@protocol Ticking <NSObject>\n- (void)tick;\n@end", "Ticking=interface(IObjectiveC)"}},
      {"btnConvertEnum", {"typedef enum {\n    ModeA = 1,\n} Mode;", "Mode=Integer;"}},
      {"btnConvertStruct", {"typedef struct {\n    int x;\n} Point;", "Point=record"}},
      {"btnConvertAnsiCProcedure", {"int Sum(int a,\n    int b);", "function Sum(a:Integer;b:Integer):Integer;cdecl;"}},
      {"btnConvertOCProperty", {"@property (nonatomic) NSInteger level;", "function level:NSInteger;cdecl;"}},
      {"btnConvertOCProcedure", {"- (void)stop;", "procedure stop;cdecl;"}},
      {"btnConvertTypedef", {"typedef NSInteger Level;", "Level=NSInteger;"}},
  };
  for (const ConversionButton& button : ConversionButtons()) {
    // The whole-header button has its own tests; every other button needs a case in the map.
    if (button.conversion == ButtonConversion::WholeHeader) continue;  // tested on its own
    // A button added to the table without a case fails here instead of going untested.
    ASSERT_TRUE(cases.contains(button.name)) << "no case for " << button.name;
    const Case& c = cases.at(button.name);
    // The state is reset before the expected run and again before the click, so both conversions
    // start alike.
    ConversionState().Reset();
    const TextLines text = InputLinesFromText(c.input);
    LineList input = text.ToLineList();
    // Whole-input buttons convert the input as one LineList; the others convert line by line from
    // the TextLines.
    const PackedLines expected = button.conversion == ButtonConversion::WholeInput
                                  ? ConvertWholeInput(button.newElement, input)
                                  : ConvertEachLine(button.newElement, text);
    ConversionState().Reset();
    SetInput(c.input);
    (Form().*button.field)->click();
    // Interfaces and protocols get a new GUID each time.
    const std::regex guid("\\{[0-9A-F-]{36}\\}");
    EXPECT_EQ(std::regex_replace(Output(), guid, "GUID"),
              std::regex_replace(MemoTextFromLines(expected).toStdString(), guid, "GUID"))
        << c.input;
    // The mark proves that this button's own kind made the output, not merely that both runs
    // agreed.
    EXPECT_NE(Output().find(c.mark), std::string::npos) << Output();
  }
  EXPECT_TRUE(errors_.isEmpty());
}

TEST_F(MainFormTest, WholeInputButtonsCutMacrosInTheInputMemo) {
  SetInput("@interface Clock : NSObject\n- (void)stop API_AVAILABLE(ios(10.0));\n@end");
  Form().btnConvertClass->click();
  // The macro with its nested parentheses is cut from the input memo itself, leaving the space
  // before ';'.
  EXPECT_EQ(Input(), "@interface Clock : NSObject\n- (void)stop ;\n@end");
}

TEST_F(MainFormTest, PerLineButtonsConvertEachLineOnItsOwn) {
  SetInput("typedef NSInteger Level;\n\ntypedef int Count;");
  Form().btnConvertTypedef->click();
  // Each declaration gives its commented line, an empty line, the commented line again and its
  // conversion. The empty input line leaves no block of its own.
  EXPECT_EQ(Output(),
            "//typedef NSInteger Level;\n\n//typedef NSInteger Level;\nLevel=NSInteger;\n"
            "//typedef int Count;\n\n//typedef int Count;\nCount=Integer;");

  SetInput("- (void)run:(void (^)(int code))done;\n- (void)walk:(void (^)(int code))done;");
  Form().btnConvertOCProcedure->click();
  // Lines convert on their own, so each one declares its TInteger_Event type ahead of its
  // procedure, and the second line repeats it.
  EXPECT_EQ(Output(),
            "TInteger_Event=procedure (code:Integer) of object;\n"
            "//- (void)run:(void (^)(int code))done;\nprocedure run(done:TInteger_Event);cdecl;\n\n"
            "TInteger_Event=procedure (code:Integer) of object;\n"
            "//- (void)walk:(void (^)(int code))done;\nprocedure walk(done:TInteger_Event);cdecl;\n");
}

TEST_F(MainFormTest, ClearEmptiesTheInputOnlyAndDoubleClickSelectsAll) {
  Form().memODCodeLines->setPlainText("kept");
  Form().btnClear->click();
  EXPECT_EQ(Input(), "");
  // Clear leaves the output memo alone.
  EXPECT_EQ(Output(), "kept");

  SetInput("first line\nsecond line");
  Form().show();
  for (QPlainTextEdit* memo : {Form().memOCCodeLines, Form().memODCodeLines}) {
    QTest::mouseDClick(memo->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // selectedText marks line breaks with ParagraphSeparator, so they are turned into '\n' before
    // comparing with the whole text.
    EXPECT_EQ(memo->textCursor().selectedText().replace(QChar::ParagraphSeparator, '\n'),
              memo->toPlainText());
  }
}

TEST_F(MainFormTest, LoadFileDerivesUnitNameAndFrameworkLibrary) {
  struct Case {
    std::string file;
    bool ticked;
    std::string unitName;
    std::string label;
    std::string incFile;  // empty: the library fields keep their texts
  };
  // "+" in the file name becomes "_". A header inside a .framework gives an include file named
  // after the framework, but only while the box is ticked. ".H" is stripped like ".h", while
  // ".hpp" is kept and stays in the unit name.
  const Case cases[] = {
      {"SDK/Atlas.framework/Headers/Route+Extra.h", true, "Route_Extra", "iOSApi.Route_Extra.pas",
       "FrameworkDylibPath_Atlas.inc"},
      {"SDK/Atlas.framework/Headers/Route+Extra.h", false, "Route_Extra", "iOSApi.Route_Extra.pas",
       ""},
      {"plain/Route.H", true, "Route", "iOSApi.Route.pas", ""},
      {"plain/Route.hpp", true, "Route.hpp", "iOSApi.Route.hpp.pas", ""},
  };
  for (const auto& c : cases) {
    // A fresh window for each case keeps the fields of one case out of the next.
    form_.reset();
    const fs::path path = folder_.Write(c.file, "int Route(void);\n");
    Form().chkIsAutoNameLibInc->setChecked(c.ticked);
    // "keep.inc" shows whether LoadFile overwrote the field.
    Form().edtStaticLibFileName->setText("keep.inc");
    Form().LoadFile(QString::fromStdString(path.string()));
    // The file's trailing newline does not reach the memo.
    EXPECT_EQ(Input(), "int Route(void);");
    EXPECT_EQ(Form().edtUnitName->text().toStdString(), c.unitName);
    EXPECT_EQ(Form().lblUnitName->text().toStdString(), c.label);
    if (c.incFile.empty()) {
      EXPECT_EQ(Form().edtStaticLibFileName->text(), "keep.inc") << c.file;
      // Without a framework include the path field keeps its starting text, whether the box is
      // unticked or the header lies outside a framework.
      EXPECT_EQ(Form().edtStaticLibPath->text(), "{$I FrameworkDylibPath_Unknow.inc}");
      EXPECT_EQ(Form().edtStaticLibPathIncContent->text(), "");
    } else {
      EXPECT_EQ(Form().edtStaticLibFileName->text().toStdString(), c.incFile);
      EXPECT_EQ(Form().edtStaticLibPath->text(), "{$I FrameworkDylibPath_Atlas.inc}");
      // The include content is the framework's path to its binary, as a quoted Pascal string with
      // a backslash.
      EXPECT_EQ(Form().edtStaticLibPathIncContent->text(), "'Atlas.framework\\Atlas'");
    }
  }
  EXPECT_TRUE(errors_.isEmpty());
}

TEST_F(MainFormTest, UnitNameLabelFollowsTheNameFieldsUnlessTheNameIsBlank) {
  Form().edtUnitName->setText("Route_Extra");
  Form().edtUnitNamePrefix->setText("Demo.");
  EXPECT_EQ(Form().lblUnitName->text(), "Demo.Route_Extra.pas");
  Form().edtUnitNameSuffix->setText("_iOSApi");
  EXPECT_EQ(Form().lblUnitName->text(), "Demo.Route_Extra_iOSApi.pas");
  Form().edtUnitName->setText("A+B");
  // The label shows "A+B" as "A_B", as the unit name derived from a file would be.
  EXPECT_EQ(Form().lblUnitName->text(), "Demo.A_B_iOSApi.pas");
  Form().edtUnitName->setText("  ");
  Form().edtUnitNamePrefix->setText("Other.");
  // A blank name freezes the label, so the later prefix change does not show.
  EXPECT_EQ(Form().lblUnitName->text(), "Demo.A_B_iOSApi.pas");
}

TEST_F(MainFormTest, ChosenFilesAreListedRememberedAndTheFirstLoaded) {
  chosen_ = {QString::fromStdString(folder_.Write("a/First.h", "int First(void);\n").string()),
             QString::fromStdString(folder_.Write("b/Second.h", "int Second(void);\n").string())};
  Form().Button2->click();
  EXPECT_EQ(Form().memNeedConvertFilePath->count(), 2);
  EXPECT_EQ(Input(), "int First(void);");
  // The list is saved in the working folder, with "\r\n" after every path including the last.
  EXPECT_EQ(ReadBytes("NeedConvertFilePaths.txt"),
            chosen_[0].toStdString() + "\r\n" + chosen_[1].toStdString() + "\r\n");

  // Double click without a selection does nothing; with one it loads it.
  SetInput("edited");
  Form().memNeedConvertFilePath->setCurrentItem(nullptr);
  Form().show();
  QWidget* list = Form().memNeedConvertFilePath->viewport();
  // Two pixels above the viewport's bottom, below both rows.
  const QPoint belowTheItems(5, list->height() - 2);
  QTest::mouseDClick(list, Qt::LeftButton, Qt::NoModifier, belowTheItems);
  EXPECT_EQ(Input(), "edited") << "nothing selected";
  Form().memNeedConvertFilePath->setCurrentRow(1);
  // With row 1 current, the same blank spot now loads that row. The double click acts on the
  // current item, not on the point pressed.
  QTest::mouseDClick(list, Qt::LeftButton, Qt::NoModifier, belowTheItems);
  EXPECT_EQ(Input(), "int Second(void);");
  EXPECT_EQ(Form().edtUnitName->text(), "Second");

  // A cancelled dialog changes nothing; a new window reads the list back.
  chosen_.clear();
  // An empty chosen_ stands for a cancelled dialog, and the list keeps its two entries.
  Form().Button2->click();
  EXPECT_EQ(Form().memNeedConvertFilePath->count(), 2);
  form_.reset();
  // A new window reads the list back from the file in the working folder.
  EXPECT_EQ(Form().memNeedConvertFilePath->count(), 2);
  EXPECT_EQ(Form().memNeedConvertFilePath->item(1)->text(),
            QString::fromStdString((folder_.Path() / "b/Second.h").string()));
}

TEST_F(MainFormTest, DroppedHeaderFilesAreChosenOthersIgnored) {
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile("/tmp/a/Route.h"), QUrl::fromLocalFile("/tmp/notes.txt"),
                QUrl("https://example.com/x.h"), QUrl::fromLocalFile("/tmp/b/Map.H")});
  // Only local files ending in .h or .H are kept, in their order. The web address is dropped
  // despite its ".h".
  EXPECT_EQ(DroppedHeaderPaths(&data), (QStringList{"/tmp/a/Route.h", "/tmp/b/Map.H"}));
  QMimeData text;
  text.setText("int A(void);");
  // Plain text carries no URLs and gives nothing.
  EXPECT_TRUE(DroppedHeaderPaths(&text).isEmpty());

  const fs::path header = folder_.Write("Dropped.h", "int Dropped(void);\n");
  QMimeData dropped;
  dropped.setUrls({QUrl::fromLocalFile(QString::fromStdString(header.string()))});
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Form().memOCCodeLines->viewport(), &enter);
  // The input memo's viewport must accept a drag of header files.
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Form().memOCCodeLines->viewport(), &drop);
  // Dropping lists the file and loads it, as choosing it by the dialog does.
  EXPECT_EQ(Form().memNeedConvertFilePath->count(), 1);
  EXPECT_EQ(Input(), "int Dropped(void);") << "loaded, not pasted as text";
  EXPECT_EQ(Form().edtUnitName->text(), "Dropped");
}

TEST_F(MainFormTest, ConvertToUnitFileWritesEachUnitNextToItsHeaderAndOneIncludeFile) {
  const fs::path first = folder_.Write("SDK/Atlas.framework/Headers/Route+Extra.h",
                                       "int RouteLength(void);\n");
  const fs::path second = folder_.Write("Other/Map.h", "void MapReload(void);\n");
  chosen_ = {QString::fromStdString(first.string()), QString::fromStdString(second.string())};
  Form().Button2->click();
  // The memo's current text is what gets converted for the first listed header.
  SetInput("int Typed(void);");  // typed after loading: reaches the first unit

  Form().btnSaveToFile->click();

  EXPECT_TRUE(errors_.isEmpty()) << errors_.join("\n").toStdString();
  const std::string firstUnit = ReadBytes(first.parent_path() / "iOSApi.Route_Extra.pas");
  EXPECT_NE(firstUnit.find("function Typed"), std::string::npos);
  // The header on disk is not read again, so its own declaration is absent.
  EXPECT_EQ(firstUnit.find("RouteLength"), std::string::npos);
  EXPECT_NE(firstUnit.find("{$I FrameworkDylibPath_Atlas.inc}"), std::string::npos);
  // The include file is written next to the framework header, ending in "\r\n".
  EXPECT_EQ(ReadBytes(first.parent_path() / "FrameworkDylibPath_Atlas.inc"),
            "'Atlas.framework\\Atlas'\r\n");
  const std::string secondUnit = ReadBytes(second.parent_path() / "iOSApi.Map.pas");
  EXPECT_NE(secondUnit.find("procedure MapReload"), std::string::npos);
  // The header outside the framework gets no include file.
  EXPECT_FALSE(fs::exists(second.parent_path() / "FrameworkDylibPath_Atlas.inc"));
  // The memos and fields show the last header.
  EXPECT_EQ(Input(), "void MapReload(void);");
  // The output memo holds the last unit, as the memo shows a file read back through the same line
  // functions.
  EXPECT_EQ(Output(), MemoTextFromLines(InputLinesFromText(secondUnit).ToLineList()).toStdString());
  EXPECT_EQ(Form().lblUnitName->text(), "iOSApi.Map.pas");
  EXPECT_EQ(Form().statusBar()->currentMessage().toStdString(),
            "2 units written, include file FrameworkDylibPath_Atlas.inc");
}

TEST_F(MainFormTest, UnreadableDeclarationsAreEchoedAndNamedInTheStatusBar) {
  // The line "- (id source;" cannot be read as a declaration.
  const std::string old = "int Before(void);\n@interface Old : NSObject\n- (id source;\n@end\n";
  const fs::path first = folder_.Write("Old.h", old);
  const fs::path second = folder_.Write("Next.h", "// top\n" + old);
  chosen_ = {QString::fromStdString(first.string()), QString::fromStdString(second.string())};
  Form().Button2->click();

  Form().btnConvertOCHeaderFile->click();
  EXPECT_NE(Output().find("// Korvane: declaration not converted\n//@interface Old : NSObject\n//- (id source;\n"),
            std::string::npos)
      << Output();
  EXPECT_EQ(Form().statusBar()->currentMessage().toStdString(),
            "Converted 4 lines as one header; input:2: warning: declaration not converted");

  Form().btnSaveToFile->click();
  EXPECT_TRUE(errors_.isEmpty()) << errors_.join("\n").toStdString();
  // The echo reaches the unit file with a tab indent and "\r\n".
  EXPECT_NE(ReadBytes(folder_.Path() / "iOSApi.Next.pas").find("\t// Korvane: declaration not converted\r\n"),
            std::string::npos)
      << "the batch goes on after a header with a declaration not converted";
  // The status names each file with its line, joined by "; ".
  EXPECT_EQ(Form().statusBar()->currentMessage().toStdString(),
            "2 units written; " + first.string() + ":2: warning: declaration not converted; " + second.string() +
                ":3: warning: declaration not converted");
}

TEST_F(MainFormTest, ConvertToUnitFileWithoutFilesDoesNothing) {
  Form().memODCodeLines->setPlainText("kept");
  Form().btnSaveToFile->click();
  // With no files listed nothing is converted, so the output stays.
  EXPECT_EQ(Output(), "kept");
  EXPECT_TRUE(errors_.isEmpty());
}

TEST_F(MainFormTest, FileErrorsShowAnErrorBoxNamingTheFileAndKeepWhatWasWritten) {
  const fs::path good = folder_.Write("Good.h", "int Good(void);\n");
  // This file is not valid UTF-8.
  const fs::path latin1 = folder_.Write("Latin1.h", "// caf\xE9\n");
  // Listed but never written.
  const fs::path missing = folder_.Path() / "Missing.h";
  const fs::path late = folder_.Write("Late.h", "int Late(void);\n");
  chosen_ = {QString::fromStdString(good.string()), QString::fromStdString(missing.string()),
             QString::fromStdString(late.string())};
  Form().Button2->click();
  Form().btnSaveToFile->click();
  // The batch writes Good.h, reports the missing file once and stops before Late.h.
  ASSERT_EQ(errors_.size(), 1);
  EXPECT_TRUE(errors_[0].contains(QString::fromStdString(missing.string())));
  EXPECT_TRUE(fs::exists(folder_.Path() / "iOSApi.Good.pas"));
  EXPECT_FALSE(fs::exists(folder_.Path() / "iOSApi.Late.pas")) << "the batch stops at the error";

  Form().LoadFile(QString::fromStdString(latin1.string()));
  // Loading Latin1.h directly gives a second error naming the file and UTF-8.
  ASSERT_EQ(errors_.size(), 2);
  EXPECT_TRUE(errors_[1].contains(QString::fromStdString(latin1.string())));
  EXPECT_TRUE(errors_[1].contains("UTF-8"));

  // The window stays usable.
  SetInput("int After(void);");
  // After both errors, a plain conversion still works.
  Form().btnConvertOCHeaderFile->click();
  EXPECT_NE(Output().find("function After"), std::string::npos);
}

}  // namespace
}  // namespace korvane
