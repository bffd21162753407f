#include "ui/MainForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStatusBar>
#include <QVBoxLayout>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>

#include "frontend/BatchConversion.h"
#include "frontend/ConversionWarning.h"
#include "frontend/DeclarationConversion.h"
#include "frontend/TextFiles.h"
#include "frontend/UnitNaming.h"
#include "lineservices/TextPrimitives.h"
#include "lineservices/Utf8Paths.h"
#include "ui/ConversionButtons.h"
#include "ui/DroppedHeaders.h"
#include "ui/MemoLines.h"
#include "ui/SampleHeader.h"

namespace korvane {

namespace {

constexpr int kClientWidth = 964;
constexpr int kClientHeight = 644;
constexpr char kFileListName[] = "NeedConvertFilePaths.txt";

std::string ToStd(const QString& AText) { return AText.toStdString(); }
QString ToQt(const std::string& AText) { return QString::fromStdString(AText); }
// File names go through UTF-8, which carries every name on every platform.
std::filesystem::path ToPath(const QString& AText) { return PathFromUtf8(ToStd(AText)); }
QString ToQt(const std::filesystem::path& APath) { return ToQt(Utf8FromPath(APath)); }

QLabel* MakeCaptionPanel(const QString& AName, const QString& ACaption, int AHeight) {
  auto* panel = new QLabel(ACaption);
  panel->setObjectName(AName);
  panel->setAlignment(Qt::AlignCenter);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setFixedHeight(AHeight);
  return panel;
}

QFrame* MakePanel(const QString& AName, int AHeight) {
  auto* panel = new QFrame;
  panel->setObjectName(AName);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setFixedHeight(AHeight);
  return panel;
}

template <class TWidget>
TWidget* Named(TWidget* AWidget, const QString& AName) {
  AWidget->setObjectName(AName);
  return AWidget;
}

QPushButton* MakeButton(QWidget* AParent, const QString& AName, const QString& ACaption, int ALeft,
                        int ATop, int AWidth, int AHeight) {
  auto* button = Named(new QPushButton(ACaption, AParent), AName);
  button->setGeometry(ALeft, ATop, AWidth, AHeight);
  return button;
}

QLabel* MakeLabel(QWidget* AParent, const QString& AName, const QString& ACaption, int ALeft,
                  int ATop) {
  auto* label = Named(new QLabel(ACaption, AParent), AName);
  label->move(ALeft, ATop);
  label->adjustSize();
  return label;
}

QLineEdit* MakeEdit(QWidget* AParent, const QString& AName, const QString& AText, int ALeft,
                    int ATop, int AWidth) {
  auto* edit = Named(new QLineEdit(AText, AParent), AName);
  edit->setGeometry(ALeft, ATop, AWidth, 21);
  return edit;
}

// Keeps the given left edges of a row where the font allows, and moves a
// control right where the one before it would otherwise overlap it.
void SpreadRow(std::initializer_list<QWidget*> ARow) {
  int right = 0;
  for (QWidget* widget : ARow) {
    widget->move(std::max(widget->x(), right + 6), widget->y());
    right = widget->x() + widget->width();
  }
}

// A status text followed by each warning, after "; ".
QString WithWarnings(QString AStatus, const QStringList& AWarnings) {
  for (const QString& warning : AWarnings) AStatus += "; " + warning;
  return AStatus;
}

QPlainTextEdit* MakeMemo(const QString& AName) {
  auto* memo = Named(new QPlainTextEdit, AName);
  memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  return memo;
}

}  // namespace

TfrmMain::TfrmMain(QWidget* parent) : QMainWindow(parent) {
  setObjectName("frmMain");
  setWindowTitle("Korvane V1.0");
  // The fixed layout of the panels is drawn for a small UI font.
  QFont compact = font();
  compact.setPixelSize(11);
  setFont(compact);
  CreateControls();
  setAcceptDrops(true);

  ChooseFilesSeam = [this] {
    if (OpenDialog1->exec() != QDialog::Accepted) return QStringList();
    return OpenDialog1->selectedFiles();
  };
  ShowErrorSeam = [this](const QString& AText) {
    QMessageBox::critical(this, windowTitle(), AText);
  };

  resize(kClientWidth, kClientHeight);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame(QPoint(), size());
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
  FormCreate();
}

void TfrmMain::CreateControls() {
  auto* client = new QWidget;
  auto* column = new QVBoxLayout(client);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  setCentralWidget(client);

  Panel2 = MakeCaptionPanel("Panel2", "Sub-Module Test", 41);
  column->addWidget(Panel2);

  pnlButtons = MakePanel("pnlButtons", 73);
  column->addWidget(pnlButtons);
  for (const ConversionButton& entry : ConversionButtons()) {
    auto* button = Named(new QPushButton(entry.caption, pnlButtons), entry.name);
    button->setGeometry(entry.geometry);
    this->*entry.field = button;
    connect(button, &QPushButton::clicked, this, [this, &entry] { ConvertInput(entry); });
  }

  Panel1 = MakePanel("Panel1", 153);
  column->addWidget(Panel1);
  Label5 = MakeLabel(Panel1, "Label5", "File path", 13, 11);
  memNeedConvertFilePath = Named(new QListWidget(Panel1), "memNeedConvertFilePath");
  Button2 = MakeButton(Panel1, "Button2", "Load From File", 791, 6, 150, 33);
  Label1 = MakeLabel(Panel1, "Label1", "Unit Name(Unit ***;UnitName is ***)", 12, 52);
  edtUnitName = MakeEdit(Panel1, "edtUnitName", "", 212, 47, 149);
  Label3 = MakeLabel(Panel1, "Label3", "Prefix(Like iOSapi.)", 381, 50);
  edtUnitNamePrefix =
      MakeEdit(Panel1, "edtUnitNamePrefix", ToQt(DefaultUnitSettings().prefix), 489, 47, 56);
  Label2 = MakeLabel(Panel1, "Label2", "Suffix(Like _iOSApi)", 565, 51);
  edtUnitNameSuffix = MakeEdit(Panel1, "edtUnitNameSuffix", "", 677, 47, 48);
  Label4 = MakeLabel(Panel1, "Label4", "Current UnitName is ", 738, 52);
  lblUnitName = MakeLabel(Panel1, "lblUnitName", "lblUnitName", 843, 52);
  lblStaticLibPath =
      MakeLabel(Panel1, "lblStaticLibPath", "StaticLib Path(Like '****.a')", 12, 82);
  edtStaticLibPath =
      MakeEdit(Panel1, "edtStaticLibPath", ToQt(DefaultUnitSettings().staticLibName), 212, 79, 218);
  chkIsAutoNameLibInc =
      Named(new QCheckBox("Auto generate libpath inc file", Panel1), "chkIsAutoNameLibInc");
  chkIsAutoNameLibInc->setChecked(true);
  chkIsAutoNameLibInc->move(444, 81);
  chkIsAutoNameLibInc->adjustSize();
  edtStaticLibFileName = MakeEdit(Panel1, "edtStaticLibFileName", "", 611, 79, 121);
  edtStaticLibPathIncContent = MakeEdit(Panel1, "edtStaticLibPathIncContent", "", 738, 79, 180);
  SpreadRow({Label1, edtUnitName, Label3, edtUnitNamePrefix, Label2, edtUnitNameSuffix, Label4,
             lblUnitName});
  SpreadRow({lblStaticLibPath, edtStaticLibPath, chkIsAutoNameLibInc, edtStaticLibFileName,
             edtStaticLibPathIncContent});
  Panel1->installEventFilter(this);
  btnClear = MakeButton(Panel1, "btnClear", "Clear", 13, 112, 75, 25);
  btnSaveToFile = MakeButton(Panel1, "btnSaveToFile", "Convert To Unit File", 381, 106, 150, 33);

  Panel3 = MakeCaptionPanel("Panel3", "Convert Whole", 41);
  column->addWidget(Panel3);

  auto* memos = new QWidget;
  auto* row = new QHBoxLayout(memos);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  memOCCodeLines = MakeMemo("memOCCodeLines");
  memOCCodeLines->setPlainText(SampleHeaderText());
  memODCodeLines = MakeMemo("memODCodeLines");
  row->addWidget(memOCCodeLines);
  row->addWidget(memODCodeLines, 1);
  column->addWidget(memos, 1);
  // Double clicks reach the viewport; drops reach the memo or its viewport,
  // whichever takes drops.
  for (QPlainTextEdit* memo : {memOCCodeLines, memODCodeLines}) {
    memo->installEventFilter(this);
    memo->viewport()->installEventFilter(this);
  }

  OpenDialog1 = Named(new QFileDialog(this), "OpenDialog1");
  OpenDialog1->setNameFilter("C Header File (*.h)");
  OpenDialog1->setFileMode(QFileDialog::ExistingFiles);

  statusBar()->setObjectName("StatusBar");

  connect(btnClear, &QPushButton::clicked, this, &TfrmMain::btnClearClick);
  connect(Button2, &QPushButton::clicked, this, &TfrmMain::Button2Click);
  // A double click anywhere on the list loads the selected entry.
  memNeedConvertFilePath->viewport()->installEventFilter(this);
  for (QLineEdit* edit : {edtUnitNamePrefix, edtUnitName, edtUnitNameSuffix}) {
    connect(edit, &QLineEdit::textChanged, this, &TfrmMain::edtUnitNameChange);
  }
  connect(btnSaveToFile, &QPushButton::clicked, this, &TfrmMain::btnSaveToFileClick);
}

// The list box stretches with the panel and the button keeps its distance
// from the right edge, as at the starting width.
void TfrmMain::PlacePanel1Controls() {
  const int width = Panel1->width();
  memNeedConvertFilePath->setGeometry(69, 4, std::max(0, width - (kClientWidth - 716)), 40);
  Button2->move(width - (kClientWidth - 791), 6);
  lblUnitName->resize(std::max(lblUnitName->sizeHint().width(), width - lblUnitName->x() - 4),
                      lblUnitName->sizeHint().height());
}

void TfrmMain::Guarded(const std::function<void()>& AHandler) {
  try {
    AHandler();
  } catch (const std::exception& error) {
    ShowError(QString::fromStdString(error.what()));
  }
}

void TfrmMain::ShowError(const QString& AText) {
  ShowStatus("Error: " + AText);
  ShowErrorSeam(AText);
}

void TfrmMain::ShowStatus(const QString& AText) { statusBar()->showMessage(AText); }

LineList TfrmMain::InputLines() const { return MemoInputLines(*memOCCodeLines); }

void TfrmMain::StoreInputLines(const LineList& ALines) {
  // Only a changed text is put back, so the cursor and undo history stay
  // when the parse cut nothing.
  if (ALines.Lines() != InputLines().Lines()) {
    memOCCodeLines->setPlainText(MemoTextFromLines(ALines));
  }
}

void TfrmMain::SetOutputLines(const LineList& ALines) {
  memODCodeLines->setPlainText(MemoTextFromLines(ALines));
}

void TfrmMain::SetOutputLines(const PackedLines& ALines) {
  memODCodeLines->setPlainText(MemoTextFromLines(ALines));
}

void TfrmMain::FormCreate() {
  Guarded([this] {
    if (!std::filesystem::exists(kFileListName)) return;
    LineList paths;
    paths.LoadFromFile(kFileListName);
    for (const std::string& path : paths) memNeedConvertFilePath->addItem(ToQt(path));
  });
}

void TfrmMain::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FormResize();
}

void TfrmMain::FormResize() {
  memOCCodeLines->setFixedWidth(width() / 2);
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Panel1 && event->type() == QEvent::Resize) PlacePanel1Controls();
  if (event->type() == QEvent::MouseButtonDblClick) {
    if (watched == memOCCodeLines->viewport()) {
      memOCCodeLinesDblClick();
      return true;
    }
    if (watched == memODCodeLines->viewport()) {
      memODCodeLinesDblClick();
      return true;
    }
    if (watched == memNeedConvertFilePath->viewport()) memNeedConvertFilePathDblClick();
  }
  // Header files dropped on a memo are chosen, not pasted as text.
  if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
    auto* drag = static_cast<QDragMoveEvent*>(event);
    if (!DroppedHeaderPaths(drag->mimeData()).isEmpty()) {
      drag->acceptProposedAction();
      return true;
    }
  }
  if (event->type() == QEvent::Drop) {
    auto* drop = static_cast<QDropEvent*>(event);
    const QStringList paths = DroppedHeaderPaths(drop->mimeData());
    if (!paths.isEmpty()) {
      drop->acceptProposedAction();
      ChooseFiles(paths);
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void TfrmMain::dragEnterEvent(QDragEnterEvent* event) {
  if (!DroppedHeaderPaths(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TfrmMain::dropEvent(QDropEvent* event) {
  const QStringList paths = DroppedHeaderPaths(event->mimeData());
  if (paths.isEmpty()) return;
  event->acceptProposedAction();
  ChooseFiles(paths);
}

void TfrmMain::ConvertInput(const ConversionButton& AButton) {
  switch (AButton.conversion) {
    case ButtonConversion::WholeHeader:
      return ConvertAsHeader();
    case ButtonConversion::WholeInput:
      return ConvertWholeInputWith(AButton.newElement);
    case ButtonConversion::EachLine:
      return ConvertEachLineWith(AButton.newElement);
  }
}

void TfrmMain::ConvertAsHeader() {
  Guarded([this] {
    const LineList lines = InputLines();
    const ConvertedHeader converted = ConvertWholeHeader(lines);
    SetOutputLines(converted.Lines);
    // The memo's text need not be any file's: the warnings name input lines.
    QStringList warnings;
    for (const int line : converted.UnconvertedLines) warnings += ToQt(DeclarationNotConvertedWarning("input", line));
    ShowStatus(WithWarnings(QString("Converted %1 lines as one header").arg(lines.Count()), warnings));
  });
}

void TfrmMain::ConvertWholeInputWith(NewElementFunction ANewElement) {
  memODCodeLines->clear();
  Guarded([&] {
    LineList lines = InputLines();
    const LineList output = ConvertWholeInput(ANewElement, lines);
    StoreInputLines(lines);
    SetOutputLines(output);
    ShowStatus(QString("Converted %1 lines as one declaration").arg(lines.Count()));
  });
}

void TfrmMain::ConvertEachLineWith(NewElementFunction ANewElement) {
  memODCodeLines->clear();
  Guarded([&] {
    const LineList lines = InputLines();
    SetOutputLines(ConvertEachLine(ANewElement, lines));
    ShowStatus(QString("Converted %1 lines one by one").arg(lines.Count()));
  });
}

void TfrmMain::btnClearClick() { memOCCodeLines->clear(); }

void TfrmMain::memOCCodeLinesDblClick() { memOCCodeLines->selectAll(); }

void TfrmMain::memODCodeLinesDblClick() { memODCodeLines->selectAll(); }

void TfrmMain::Button2Click() {
  const QStringList paths = ChooseFilesSeam();
  if (paths.isEmpty()) return;
  ChooseFiles(paths);
}

void TfrmMain::ChooseFiles(const QStringList& AFilePaths) {
  Guarded([&] {
    memNeedConvertFilePath->clear();
    memNeedConvertFilePath->addItems(AFilePaths);
    LineList paths;
    for (const QString& path : AFilePaths) paths.Add(ToStd(path));
    WriteTextFile(kFileListName, paths);
    ShowStatus(QString("%1 header files chosen").arg(AFilePaths.size()));
    if (!AFilePaths.isEmpty()) LoadFile(AFilePaths.first());
  });
}

void TfrmMain::LoadFile(const QString& AFilePath) {
  Guarded([&] {
    const std::filesystem::path path = ToPath(AFilePath);
    memOCCodeLines->setPlainText(MemoTextFromLines(ReadUtf8HeaderFile(path)));
    edtUnitName->setText(ToQt(UnitNameFromHeaderPath(Utf8FromPath(path))));
    const std::optional<std::string> framework = FrameworkNameFromPath(Utf8FromPath(path));
    if (chkIsAutoNameLibInc->isChecked() && framework) {
      edtStaticLibFileName->setText(ToQt(FrameworkIncFileName(*framework)));
      edtStaticLibPath->setText(ToQt(FrameworkLibraryText(*framework)));
      edtStaticLibPathIncContent->setText(ToQt(FrameworkIncContent(*framework)));
    }
    ShowStatus("Loaded " + AFilePath);
  });
}

void TfrmMain::memNeedConvertFilePathDblClick() {
  const QListWidgetItem* item = memNeedConvertFilePath->currentItem();
  if (item == nullptr || !item->isSelected()) return;
  LoadFile(item->text());
}

void TfrmMain::edtUnitNameChange() {
  const std::string unitName = ToStd(edtUnitName->text());
  if (Trim(unitName).empty()) return;
  lblUnitName->setText(ToQt(UnitFileName(
      {unitName, "", ToStd(edtUnitNamePrefix->text()), ToStd(edtUnitNameSuffix->text())})));
  PlacePanel1Controls();
}

namespace {

// The window's part in a batch: the first unit comes from the input memo as
// it stands, every later header is loaded into it, the unit name field
// follows each header and the output memo shows each unit.
class WindowBatch : public BatchFrontEnd {
 public:
  WindowBatch(TfrmMain& AForm, QProgressDialog& AProgress, std::function<LineList()> AInputLines)
      : form_(AForm), progress_(AProgress), inputLines_(std::move(AInputLines)) {}

  void HeaderStarting(int AIndex, int ACount, const std::filesystem::path& AHeader) override {
    std::cerr << "frmMain.btnSaveToFileClick " << Utf8FromPath(AHeader) << std::endl;
    progress_.setValue(AIndex);
    progress_.setLabelText(QString("Converting %1 of %2: %3")
                               .arg(AIndex + 1)
                               .arg(ACount)
                               .arg(ToQt(AHeader.filename())));
  }

  LineList HeaderLines(int AIndex, const std::filesystem::path& AHeader) override {
    if (AIndex > 0) {
      form_.memOCCodeLines->setPlainText(MemoTextFromLines(ReadUtf8HeaderFile(AHeader)));
    }
    return inputLines_();
  }

  void UnitNamed(const std::string& AUnitName) override {
    form_.edtUnitName->setText(ToQt(AUnitName));
  }

  void UnitWritten(const std::filesystem::path&, const PackedLines& AUnit) override {
    form_.memODCodeLines->setPlainText(MemoTextFromLines(AUnit));
  }

  void DeclarationNotConverted(const std::filesystem::path& AHeader, int ALine) override {
    warnings_ += ToQt(DeclarationNotConvertedWarning(Utf8FromPath(AHeader), ALine));
  }

  bool Failed(const std::filesystem::path&, const std::string& AReason) override {
    failure_ = AReason;
    return false;
  }

  const std::string& Failure() const { return failure_; }
  const QStringList& Warnings() const { return warnings_; }

 private:
  TfrmMain& form_;
  QProgressDialog& progress_;
  std::function<LineList()> inputLines_;
  std::string failure_;
  QStringList warnings_;
};

}  // namespace

void TfrmMain::btnSaveToFileClick() {
  const int count = memNeedConvertFilePath->count();
  std::vector<std::filesystem::path> headers;
  for (int i = 0; i < count; ++i) headers.push_back(ToPath(memNeedConvertFilePath->item(i)->text()));
  if (headers.empty()) return;

  // The progress dialog lets events through; the window takes no input until
  // the batch is done.
  centralWidget()->setEnabled(false);
  setAcceptDrops(false);
  const auto enable = qScopeGuard([this] {
    centralWidget()->setEnabled(true);
    setAcceptDrops(true);
  });
  QProgressDialog progress("Converting", QString(), 0, count, this);
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(500);
  WindowBatch batch(*this, progress, [this] { return InputLines(); });
  BatchSettings settings;
  settings.UnitNamePrefix = ToStd(edtUnitNamePrefix->text());
  settings.UnitNameSuffix = ToStd(edtUnitNameSuffix->text());
  settings.StaticLibPath = ToStd(edtStaticLibPath->text());
  settings.StaticLibFileName = ToStd(edtStaticLibFileName->text());
  settings.StaticLibPathIncContent = ToStd(edtStaticLibPathIncContent->text());
  const BatchResult result = ConvertHeadersToUnits(headers, settings, batch);
  progress.setValue(count);

  QString status = QString(result.UnitsWritten == 1 ? "%1 unit written" : "%1 units written")
                       .arg(result.UnitsWritten);
  if (result.IncludeFileWritten) status += ", include file " + edtStaticLibFileName->text();
  status = WithWarnings(status, batch.Warnings());
  if (result.Failures > 0) {
    ShowError(ToQt(batch.Failure()));
    status += "; stopped: " + ToQt(batch.Failure());
  }
  ShowStatus(status);
}

}  // namespace korvane
