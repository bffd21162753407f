// Building the window's controls: the panels at their fixed places above the
// two memos, and what connects them to the window's handlers.
#include <QCheckBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>

#include "frontend/UnitNaming.h"
#include "ui/CodeHighlighters.h"
#include "ui/ConversionButtons.h"
#include "ui/FileListEditing.h"
#include "ui/FixedControls.h"
#include "ui/LongTexts.h"
#include "ui/MainForm.h"
#include "ui/PanelZoom.h"
#include "ui/SampleHeader.h"

namespace korvane {

// The central widget is a column: the panels' scroll area at its fitted height above the memos,
// which take all the remaining height through stretch 1.
void TfrmMain::CreateControls() {
  auto* client = new QWidget;
  auto* column = new QVBoxLayout(client);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  setCentralWidget(client);

  pnlPanels = Named(new QScrollArea, "pnlPanels");
  pnlPanels->setFrameShape(QFrame::NoFrame);
  pnlPanels->setWidgetResizable(true);
  // Only sideways scrolling is possible; FormResize sets the area's height to fit the panels.
  pnlPanels->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  pnlPanels->setWidget(CreatePanels());
  // Placed at the design width before PanelZoom is built, because PanelZoom records the current
  // geometries as the full-size layout it scales from.
  PlacePanel1Controls(kClientWidth);
  PanelsZoom = std::make_unique<PanelZoom>(*pnlPanels->widget(), kClientWidth, kPanelFontPixels);
  // Below this width the scroll area scrolls instead of shrinking the panels further.
  pnlPanels->widget()->setMinimumWidth(PanelsZoom->MinimumWidth());
  column->addWidget(pnlPanels);
  column->addWidget(CreateMemos(), 1);

  // Only existing files matching *.h can be picked, several at once.
  OpenDialog1 = Named(new QFileDialog(this), "OpenDialog1");
  OpenDialog1->setNameFilter("C Header File (*.h)");
  OpenDialog1->setFileMode(QFileDialog::ExistingFiles);

  statusBar()->setObjectName("StatusBar");
  // Connected last, once every control it refers to exists.
  ConnectControls();
}

QWidget* TfrmMain::CreatePanels() {
  auto* panels = new QWidget;
  auto* column = new QVBoxLayout(panels);
  // No margins or spacing, so the panels stack at the heights they are given: 41 + 73 + 153 + 41 =
  // 308 pixels at full size.
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  Panel2 = MakeCaptionPanel("Panel2", "Sub-Module Test", 41);
  column->addWidget(Panel2);

  pnlButtons = MakePanel("pnlButtons", 73);
  column->addWidget(pnlButtons);
  for (const ConversionButton& entry : ConversionButtons()) {
    auto* button = Named(new QPushButton(entry.caption, pnlButtons), entry.name);
    button->setGeometry(entry.geometry);
    // entry.field is a pointer to a TfrmMain member, so each button is stored in the field its
    // entry names.
    this->*entry.field = button;
    connect(button, &QPushButton::clicked, this, [this, &entry] { ConvertInput(entry); });
  }

  Panel1 = MakePanel("Panel1", 153);
  column->addWidget(Panel1);
  CreatePanel1Controls();

  Panel3 = MakeCaptionPanel("Panel3", "Convert Whole", 41);
  column->addWidget(Panel3);
  return panels;
}

void TfrmMain::CreatePanel1Controls() {
  Label5 = MakeLabel(Panel1, "Label5", "File path", 13, 11);
  memNeedConvertFilePath = Named(new QListWidget(Panel1), "memNeedConvertFilePath");
  Button2 = MakeButton(Panel1, "Button2", "Load From File", 791, 6, 150, 33);
  Label1 = MakeLabel(Panel1, "Label1", "Unit Name(Unit ***;UnitName is ***)", 12, 52);
  edtUnitName = MakeEdit(Panel1, "edtUnitName", "", 212, 47, 149);
  Label3 = MakeLabel(Panel1, "Label3", "Prefix(Like iOSapi.)", 381, 50);
  edtUnitNamePrefix =
      MakeEdit(Panel1, "edtUnitNamePrefix", QString::fromStdString(DefaultUnitSettings().prefix), 489, 47, 56);
  Label2 = MakeLabel(Panel1, "Label2", "Suffix(Like _iOSApi)", 565, 51);
  edtUnitNameSuffix = MakeEdit(Panel1, "edtUnitNameSuffix", "", 677, 47, 48);
  Label4 = MakeLabel(Panel1, "Label4", "Current UnitName is ", 738, 52);
  // An ElidedLabel whose caption starts as its own object name; SaveOutputAs tests for this
  // caption to tell that no unit name has been built yet.
  lblUnitName = MakeLabel(Panel1, new ElidedLabel, "lblUnitName", "lblUnitName", 843, 52);
  lblStaticLibPath =
      MakeLabel(Panel1, "lblStaticLibPath", "StaticLib Path(Like '****.a')", 12, 82);
  edtStaticLibPath =
      MakeEdit(Panel1, "edtStaticLibPath", QString::fromStdString(DefaultUnitSettings().staticLibName), 212, 79, 218);
  chkIsAutoNameLibInc = MakeCheckBox(Panel1, "chkIsAutoNameLibInc", "Auto generate libpath inc file", 444, 81);
  // Checked by default, so loading a framework header fills the three library edits.
  chkIsAutoNameLibInc->setChecked(true);
  edtStaticLibFileName = MakeEdit(Panel1, "edtStaticLibFileName", "", 611, 79, 121);
  edtStaticLibPathIncContent = MakeEdit(Panel1, "edtStaticLibPathIncContent", "", 738, 79, 180);
  // Spread only after every control of both rows exists, so each row's left edges are checked
  // against the real widths in the current font.
  SpreadRow({Label1, edtUnitName, Label3, edtUnitNamePrefix, Label2, edtUnitNameSuffix, Label4,
             lblUnitName});
  SpreadRow({lblStaticLibPath, edtStaticLibPath, chkIsAutoNameLibInc, edtStaticLibFileName,
             edtStaticLibPathIncContent});
  btnClear = MakeButton(Panel1, "btnClear", "Clear", 13, 112, 75, 25);
  btnSaveToFile = MakeButton(Panel1, "btnSaveToFile", "Convert To Unit File", 381, 106, 150, 33);
  // Beside the button that writes the units, clear of the original rows.
  chkUtf8Bom = MakeCheckBox(Panel1, "chkUtf8Bom", "UTF-8 with BOM", 545, 114);
  chkUtf8Bom->setToolTip("Start written units with the UTF-8 byte-order mark: Delphi reads a file "
                         "without one as ANSI text");
  // Runs after all the edits are made, so every edit in Panel1, those holding default texts
  // included, shows its whole text as a tooltip.
  for (QLineEdit* edit : Panel1->findChildren<QLineEdit*>()) ShowWholeTextAsToolTip(*edit);
}

QWidget* TfrmMain::CreateMemos() {
  auto* memos = new QWidget;
  auto* row = new QHBoxLayout(memos);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  memOCCodeLines = MakeMemo("memOCCodeLines");
  // The input memo starts with a sample header, so a conversion button has input at once.
  memOCCodeLines->setPlainText(SampleHeaderText());
  memODCodeLines = MakeMemo("memODCodeLines");
  HighlightObjectiveC(memOCCodeLines->document(), memOCCodeLines->palette());
  HighlightPascal(memODCodeLines->document(), memODCodeLines->palette());
  row->addWidget(memOCCodeLines);
  // Only the output memo stretches; FormResize fixes the input memo at half the width.
  row->addWidget(memODCodeLines, 1);
  // Double clicks reach the viewport; drops reach the memo or its viewport,
  // whichever takes drops.
  for (QPlainTextEdit* memo : {memOCCodeLines, memODCodeLines}) {
    memo->installEventFilter(this);
    memo->viewport()->installEventFilter(this);
  }
  return memos;
}

void TfrmMain::ConnectControls() {
  connect(btnClear, &QPushButton::clicked, this, &TfrmMain::btnClearClick);
  connect(Button2, &QPushButton::clicked, this, &TfrmMain::Button2Click);
  // A double click anywhere on the list loads the selected entry.
  memNeedConvertFilePath->viewport()->installEventFilter(this);
  // The callback rewrites the list file after the list is edited, and a failing write is shown
  // through Guarded.
  MakeFileListEditable(*memNeedConvertFilePath, [this] { Guarded([this] { StoreFileList(); }); });
  // A change in any of the three edits rebuilds the shown unit file name.
  for (QLineEdit* edit : {edtUnitNamePrefix, edtUnitName, edtUnitNameSuffix}) {
    connect(edit, &QLineEdit::textChanged, this, &TfrmMain::edtUnitNameChange);
  }
  connect(btnSaveToFile, &QPushButton::clicked, this, &TfrmMain::btnSaveToFileClick);
}

void TfrmMain::PlacePanel1Controls(int AWidth) {
  // At the design width of 964 the list is 964 - 248 = 716 pixels wide; it widens or narrows one
  // pixel for each pixel of window, never below 0.
  memNeedConvertFilePath->setGeometry(69, 4, std::max(0, AWidth - (kClientWidth - 716)), 40);
  // The button stays 173 pixels from the right edge: x is 791 at 964 and 891 at 1064.
  Button2->move(AWidth - (kClientWidth - 791), 6);
  // The label keeps the x that SpreadRow gave it and runs to 4 pixels short of the right edge, at
  // the height of its size hint.
  lblUnitName->resize(AWidth - lblUnitName->x() - 4, lblUnitName->sizeHint().height());
}

}  // namespace korvane
