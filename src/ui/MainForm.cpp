/*
 * Runs the main window. The constructor builds the controls, installs the default seams, restores
 * settings and placement, then reloads the saved file list. Conversion buttons go through
 * ConvertInput to a header, whole-input or per-line conversion, each reading the input memo and
 * writing the output memo. Choosing files, by dialog or by drop, rebuilds the list box and the
 * list file, then loads the first header and derives the unit name and library texts. Handlers
 * that can throw run under Guarded, which turns a std::exception into a status line and an error
 * shown through ShowErrorSeam.
 */
#include "ui/MainForm.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <exception>
#include <filesystem>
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
#include "ui/FixedControls.h"
#include "ui/LongTexts.h"
#include "ui/MemoLines.h"
#include "ui/PanelZoom.h"
#include "ui/WindowBatch.h"
#include "ui/WindowPlacement.h"
#include "ui/WindowSettings.h"
#include "ui/Wording.h"

namespace korvane {

namespace {

// A relative path, so the list file is read and written in the process's current working
// directory: FormCreate reads it, and StoreFileList rewrites it whenever the list changes.
constexpr char kFileListName[] = "NeedConvertFilePaths.txt";

std::string ToStd(const QString& AText) { return AText.toStdString(); }
QString ToQt(const std::string& AText) { return QString::fromStdString(AText); }
// File names go through UTF-8, which carries every name on every platform.
std::filesystem::path ToPath(const QString& AText) { return PathFromUtf8(ToStd(AText)); }
QString ToQt(const std::filesystem::path& APath) { return ToQt(Utf8FromPath(APath)); }

// A status text followed by each warning, after "; ".
QString WithWarnings(QString AStatus, const QStringList& AWarnings) {
  // For example, status "Converted" with warnings A and B gives "Converted; A; B"; with no
  // warnings the status comes back unchanged.
  for (const QString& warning : AWarnings) AStatus += "; " + warning;
  return AStatus;
}

}  // namespace

TfrmMain::TfrmMain(QWidget* parent) : QMainWindow(parent) {
  setObjectName("frmMain");
  setWindowTitle("Korvane V1.0");
  setWindowIcon(QIcon(":/korvane/korvane.svg"));
  // The fixed layout of the panels is drawn for a small UI font.
  QFont compact = font();
  compact.setPixelSize(kPanelFontPixels);
  setFont(compact);
  // The font is set before any control exists, so every control inherits the compact size.
  CreateControls();
  Actions = CreateWindowMenus(*this);
  setAcceptDrops(true);

  // The seams are assigned before FormCreate, which runs under Guarded and so may already call
  // ShowErrorSeam.
  ChooseFilesSeam = [this] {
    OpenDialog1->setDirectory(LastHeaderFolder());
    if (OpenDialog1->exec() != QDialog::Accepted) return QStringList();
    return OpenDialog1->selectedFiles();
  };
  ShowErrorSeam = [this](const QString& AText) {
    QMessageBox::critical(this, windowTitle(), AText);
  };
  ChooseSaveFileSeam = [this](const QString& ASuggested) {
    return QFileDialog::getSaveFileName(this, "Save Output As", ASuggested, "Pascal Unit (*.pas)");
  };
  AskChosenHeadersSeam = [this] { return AskAddOrReplace(this, windowTitle()); };

  RestoreUnitSettings(*this);
  setMinimumSize(kMinimumClientSize);
  const WindowPlace place = RememberedWindowPlace({kClientWidth, kClientHeight});
  PlaceOnScreen(*this, place.clientSize, place.clientPos);
  FormCreate();
}

TfrmMain::~TfrmMain() = default;

// Only std::exception is caught: the handler stops at the throw, keeps whatever it already
// changed, and its what() text goes to the status bar and the error seam; other exception types
// pass through.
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
  if (ALines.Lines() != InputLines().Lines()) ReplaceMemoText(*memOCCodeLines, MemoTextFromLines(ALines));
}

void TfrmMain::SetOutputLines(const LineList& ALines) {
  memODCodeLines->setPlainText(MemoTextFromLines(ALines));
}

void TfrmMain::SetOutputLines(const PackedLines& ALines) {
  memODCodeLines->setPlainText(MemoTextFromLines(ALines));
}

void TfrmMain::FormCreate() {
  Guarded([this] {
    // A missing list file leaves the list empty without any message.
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
  // The input memo takes exactly half the window width; the output memo, added with stretch 1,
  // fills the rest.
  memOCCodeLines->setFixedWidth(width() / 2);
  // The zoom is the width divided by the 964-pixel design width, capped at 1, so a window 964
  // pixels or wider shows the panels at design size.
  const double zoom = PanelsZoom->ZoomFor(width());
  PanelsZoom->Apply(zoom);
  // Only at full size are the list box, the button and the unit-name label fitted to the width;
  // when zoomed, Apply has already placed every control from the design layout, and refitting
  // would move them off it.
  if (zoom == 1.0) PlacePanel1Controls(width());
  // Below the panels' narrowest width their scroll bar shows, and takes its
  // own room.
  const int panelsHeight = pnlPanels->widget()->layout()->sizeHint().height();
  const bool scrolls = width() < pnlPanels->widget()->minimumWidth();
  // A window narrower than the panels' minimum width gets the layout height plus the scroll bar's
  // hint height, so the bar does not cover the bottom caption panel.
  pnlPanels->setFixedHeight(panelsHeight + (scrolls ? pnlPanels->horizontalScrollBar()->sizeHint().height() : 0));
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
  // A double click on either memo selects all its text and is consumed, so the default word
  // selection does not run; on the list's viewport the event still goes on to the list.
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
    // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both event types.
    auto* drag = static_cast<QDragMoveEvent*>(event);
    // A drag carrying no header paths falls through, so plain text can still be dropped into a
    // memo as usual.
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

// Handles drops on the window outside the memos; setAcceptDrops(false) during a batch turns it
// off.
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
  // Each case returns, so a button whose conversion is not listed does nothing.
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
    const ConvertedHeader converted = ConvertWholeHeader(TextLines::Of(lines));
    SetOutputLines(converted.Lines);
    // The memo's text need not be any file's: the warnings name input lines.
    QStringList warnings;
    // Each line number left unconverted becomes one warning appended to the status.
    for (const int line : converted.UnconvertedLines) warnings += ToQt(DeclarationNotConvertedWarning("input", line));
    ShowStatus(WithWarnings("Converted " + Counted(lines.Count(), "line", "lines") + " as one header", warnings));
  });
}

void TfrmMain::ConvertWholeInputWith(NewElementFunction ANewElement) {
  // Cleared before converting, so a conversion that throws leaves the output memo empty instead of
  // showing an earlier result.
  memODCodeLines->clear();
  Guarded([&] {
    LineList lines = InputLines();
    // lines is passed by reference: the conversion may cut the parsed block from it, and
    // StoreInputLines then writes the shortened text back.
    const PackedLines output = ConvertWholeInput(ANewElement, lines);
    StoreInputLines(lines);
    SetOutputLines(output);
    // Counts the lines as they stand after the conversion.
    ShowStatus("Converted " + Counted(lines.Count(), "line", "lines") + " as one declaration");
  });
}

void TfrmMain::ConvertEachLineWith(NewElementFunction ANewElement) {
  memODCodeLines->clear();
  Guarded([&] {
    const LineList lines = InputLines();
    // Each line is converted on its own, and the input memo is left as it was.
    SetOutputLines(ConvertEachLine(ANewElement, TextLines::Of(lines)));
    ShowStatus("Converted " + Counted(lines.Count(), "line", "lines") + " one by one");
  });
}

void TfrmMain::btnClearClick() { ReplaceMemoText(*memOCCodeLines, QString()); }

void TfrmMain::memOCCodeLinesDblClick() { memOCCodeLines->selectAll(); }

void TfrmMain::memODCodeLinesDblClick() { memODCodeLines->selectAll(); }

void TfrmMain::Button2Click() {
  // An empty result means the dialog was cancelled or nothing was picked, and the list and memo
  // stay as they are.
  const QStringList paths = ChooseFilesSeam();
  if (paths.isEmpty()) return;
  // Only this path records the folder; dropped files do not change where the dialog opens.
  RememberHeaderFolderOf(paths);
  ChooseFiles(paths);
}

void TfrmMain::RememberHeaderFolderOf(const QStringList& AFilePaths) {
  // Stores the first path's parent folder, so callers must pass a non-empty list, as Button2Click
  // does.
  RememberHeaderFolder(ToQt(ToPath(AFilePaths.first()).parent_path()));
}

void TfrmMain::ChooseFiles(const QStringList& AFilePaths) {
  Guarded([&] {
    const QStringList listed = ListedPaths(*memNeedConvertFilePath);
    // An empty list is replaced without asking; otherwise the seam answers Add, Replace or Cancel.
    const ChosenHeaders use = listed.isEmpty() ? ChosenHeaders::Replace : AskChosenHeadersSeam();
    if (use == ChosenHeaders::Cancel) return;
    memNeedConvertFilePath->clear();
    memNeedConvertFilePath->addItems(ListedAfterChoosing(listed, AFilePaths, use));
    // The list file is rewritten before loading, so a header that fails to read stays listed.
    StoreFileList();
    // With no paths the list is still rebuilt and stored, but nothing is loaded.
    if (AFilePaths.isEmpty()) return;
    LoadHeader(AFilePaths.first());
    ShowStatus(Counted(static_cast<int>(AFilePaths.size()), "header file", "header files") +
               (use == ChosenHeaders::Add ? " added" : " chosen") + ", loaded " + AFilePaths.first());
  });
}

void TfrmMain::StoreFileList() {
  LineList paths;
  // Entries are written in list order, one per line, for FormCreate to read back.
  for (const QString& path : ListedPaths(*memNeedConvertFilePath)) paths.Add(ToStd(path));
  WriteTextFile(kFileListName, paths);
}

void TfrmMain::LoadFile(const QString& AFilePath) {
  Guarded([&] {
    LoadHeader(AFilePath);
    ShowStatus("Loaded " + AFilePath);
  });
}

void TfrmMain::LoadHeader(const QString& AFilePath) {
  const std::filesystem::path path = ToPath(AFilePath);
  // The file is read before setPlainText, so a failed read leaves the memo, unit name and library
  // edits unchanged.
  memOCCodeLines->setPlainText(MemoTextFromLines(ReadUtf8HeaderFile(path)));
  // When the text differs, setting it fires textChanged, and edtUnitNameChange then updates the
  // shown unit file name.
  edtUnitName->setText(ToQt(UnitNameFromHeaderPath(Utf8FromPath(path))));
  const std::optional<std::string> framework = FrameworkNameFromPath(Utf8FromPath(path));
  // The library edits are filled only when auto naming is on and the path lies in a framework;
  // otherwise they keep what the user typed.
  if (chkIsAutoNameLibInc->isChecked() && framework) {
    SetTextFromStart(*edtStaticLibFileName, ToQt(FrameworkIncFileName(*framework)));
    SetTextFromStart(*edtStaticLibPath, ToQt(FrameworkLibraryText(*framework)));
    SetTextFromStart(*edtStaticLibPathIncContent, ToQt(FrameworkIncContent(*framework)));
  }
  // Recorded last, so only a header that loaded is remembered.
  RememberRecentHeader(AFilePath);
}

void TfrmMain::memNeedConvertFilePathDblClick() {
  const QListWidgetItem* item = memNeedConvertFilePath->currentItem();
  // A double click with no selected entry, for example on an empty part of the list, loads
  // nothing.
  if (item == nullptr || !item->isSelected()) return;
  LoadFile(item->text());
}

void TfrmMain::edtUnitNameChange() {
  const std::string unitName = ToStd(edtUnitName->text());
  // A blank unit name, as while the edit is being retyped, leaves the label showing the last name
  // built.
  if (Trim(unitName).empty()) return;
  lblUnitName->setText(ToQt(UnitFileName(
      {unitName, "", ToStd(edtUnitNamePrefix->text()), ToStd(edtUnitNameSuffix->text())})));
  // The tooltip keeps the whole name readable when the label cuts off its start.
  lblUnitName->setToolTip(lblUnitName->text());
}

ByteOrderMark TfrmMain::UnitFileMark() const {
  return chkUtf8Bom->isChecked() ? ByteOrderMark::Written : ByteOrderMark::Omitted;
}

void TfrmMain::btnSaveToFileClick() {
  std::vector<std::filesystem::path> headers;
  for (const QString& path : ListedPaths(*memNeedConvertFilePath)) headers.push_back(ToPath(path));
  if (headers.empty()) {
    ShowStatus("No header files listed: choose them with Load From File");
    return;
  }

  // The progress dialog lets events through; the window takes no input until
  // the batch is done.
  centralWidget()->setEnabled(false);
  menuBar()->setEnabled(false);
  setAcceptDrops(false);
  // The guard re-enables the window when the function exits, including when RunWindowBatch throws.
  const auto enable = qScopeGuard([this] {
    centralWidget()->setEnabled(true);
    menuBar()->setEnabled(true);
    setAcceptDrops(true);
  });
  BatchSettings settings;
  settings.UnitNamePrefix = ToStd(edtUnitNamePrefix->text());
  settings.UnitNameSuffix = ToStd(edtUnitNameSuffix->text());
  settings.StaticLibPath = ToStd(edtStaticLibPath->text());
  settings.StaticLibFileName = ToStd(edtStaticLibFileName->text());
  settings.StaticLibPathIncContent = ToStd(edtStaticLibPathIncContent->text());
  settings.Mark = UnitFileMark();
  // Every listed header is converted with the same prefix, suffix, library values and byte-order
  // mark.
  const WindowBatchOutcome outcome = RunWindowBatch(*this, headers, settings);
  // The error box comes first; the batch status then replaces the "Error: " text in the status
  // bar.
  if (!outcome.failure.isEmpty()) ShowError(outcome.failure);
  ShowStatus(outcome.status);
}

void TfrmMain::SaveOutputAs() {
  // The dialog opens in the first listed header's folder, or else in the last remembered header
  // folder.
  const QString folder = memNeedConvertFilePath->count() > 0
                             ? QFileInfo(memNeedConvertFilePath->item(0)->text()).path()
                             : LastHeaderFolder();
  // Until a unit name is built, the label still holds its initial caption "lblUnitName", and
  // "Unit.pas" is suggested instead.
  const QString suggested = QDir(folder).filePath(lblUnitName->text() == "lblUnitName" ? "Unit.pas" : lblUnitName->text());
  const QString path = ChooseSaveFileSeam(suggested);
  if (path.isEmpty()) return;
  Guarded([&] {
    // MemoRows keeps a trailing empty row, so the file ends as the memo does; chkUtf8Bom decides
    // the byte-order mark.
    WriteTextFile(ToPath(path), MemoRows(*memODCodeLines), UnitFileMark());
    ShowStatus("Saved " + path);
  });
}

void TfrmMain::closeEvent(QCloseEvent* event) {
  // Settings and placement are saved before the base class handles the close.
  SaveUnitSettings(*this);
  SaveWindowPlace(*this);
  QMainWindow::closeEvent(event);
}

}  // namespace korvane
