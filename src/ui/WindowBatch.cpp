/*
 * Connects the header batch conversion to the main window. RunWindowBatch opens a window-modal
 * progress dialog, hands ConvertHeadersToUnits a WindowFrontEnd and turns the result into the
 * status text. The front end answers the batch's callbacks: it moves the progress bar, loads each
 * later header into the input memo, sets the unit name field and the output memo, and collects
 * warnings and the failure reason. A press of Cancel reaches the batch only when the batch asks
 * Cancelled.
 */
#include "ui/WindowBatch.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <iostream>

#include "frontend/ConversionWarning.h"
#include "frontend/TextFiles.h"
#include "lineservices/Utf8Paths.h"
#include "ui/MainForm.h"
#include "ui/MemoLines.h"
#include "ui/Wording.h"

namespace korvane {

namespace {

namespace fs = std::filesystem;

QString ToQt(const std::string& AText) { return QString::fromStdString(AText); }

// Holds references to the form and to the dialog on RunWindowBatch's stack, so it must not outlive
// that call.
class WindowFrontEnd : public BatchFrontEnd {
 public:
  WindowFrontEnd(TfrmMain& AForm, QProgressDialog& AProgress) : form_(AForm), progress_(AProgress) {}

  void HeaderStarting(int AIndex, int ACount, const fs::path& AHeader) override {
    // Each header is also logged to standard error under the name of the button handler.
    std::cerr << "frmMain.btnSaveToFileClick " << Utf8FromPath(AHeader) << std::endl;
    // AIndex counts from zero, so the bar shows the headers already done while the label counts
    // from AIndex + 1. For example, the third of five headers sets the value 2 and shows
    // "Converting 3 of 5".
    progress_.setValue(AIndex);
    progress_.setLabelText(QString("Converting %1 of %2: %3")
                               .arg(AIndex + 1)
                               .arg(ACount)
                               .arg(ToQt(Utf8FromPath(AHeader.filename()))));
  }

  TextLines HeaderLines(int AIndex, const fs::path& AHeader) override {
    // Header 0 is not read from disk: the first unit is converted from whatever the memo holds,
    // edits included. Each later header replaces the memo's text, and its lines are then taken
    // back from the memo.
    if (AIndex > 0) {
      form_.memOCCodeLines->setPlainText(MemoTextFromLines(ReadUtf8HeaderFile(AHeader)));
    }
    return TextLines::Of(MemoInputLines(*form_.memOCCodeLines));
  }

  void UnitNamed(const std::string& AUnitName) override { form_.edtUnitName->setText(ToQt(AUnitName)); }

  // Shown before it is written, so that after a failed write the output memo
  // shows the unit of the header the input memo shows.
  void UnitConverted(const fs::path&, const PackedLines& AUnit) override {
    form_.memODCodeLines->setPlainText(MemoTextFromLines(AUnit));
  }

  void DeclarationNotConverted(const fs::path& AHeader, int ALine) override {
    // Warnings are only collected here; StatusOf appends them to the status text in the order they
    // came.
    warnings_ += ToQt(DeclarationNotConvertedWarning(Utf8FromPath(AHeader), ALine));
  }

  bool Failed(const fs::path&, const std::string& AReason) override {
    // Keeps the last reason given, and the answer is always false.
    failure_ = ToQt(AReason);
    return false;
  }

  bool Cancelled() override { return progress_.wasCanceled(); }

  const QString& Failure() const { return failure_; }
  const QStringList& Warnings() const { return warnings_; }

 private:
  TfrmMain& form_;
  QProgressDialog& progress_;
  QString failure_;
  QStringList warnings_;
};

// Builds the status text in a fixed order: units written, include file, warnings, cancellation,
// failure. For example, 3 of 5 headers written and then cancelled gives "3 units written;
// cancelled, 2 not converted".
QString StatusOf(const BatchResult& AResult, int ACount, const WindowFrontEnd& AFrontEnd,
                 const QString& AIncludeFileName) {
  QString status = Counted(AResult.UnitsWritten, "unit", "units") + " written";
  if (AResult.IncludeFileWritten) status += ", include file " + AIncludeFileName;
  for (const QString& warning : AFrontEnd.Warnings()) status += "; " + warning;
  if (AResult.Cancelled) status += QString("; cancelled, %1 not converted").arg(ACount - AResult.UnitsWritten);
  if (!AFrontEnd.Failure().isEmpty()) status += "; stopped: " + AFrontEnd.Failure();
  return status;
}

}  // namespace

WindowBatchOutcome RunWindowBatch(TfrmMain& AForm, const std::vector<fs::path>& AHeaders,
                                  const BatchSettings& ASettings) {
  const int count = static_cast<int>(AHeaders.size());
  // The range runs from 0 to the number of headers, so the value is the number of headers started
  // so far.
  QProgressDialog progress("Converting", "Cancel", 0, count, &AForm);
  progress.setObjectName("BatchProgress");
  progress.setWindowTitle(AForm.windowTitle());
  progress.setWindowModality(Qt::WindowModal);
  // A batch that ends within 500 ms never shows the dialog.
  progress.setMinimumDuration(500);
  // Cancel stops the batch between headers; the dialog stays up until then.
  progress.setAutoClose(false);
  // With autoReset off, reaching the maximum leaves the value and the label as they are.
  progress.setAutoReset(false);
  WindowFrontEnd frontEnd(AForm, progress);
  const BatchResult result = ConvertHeadersToUnits(AHeaders, ASettings, frontEnd);
  // Fills the bar once the batch returns, whether it finished, failed or was cancelled.
  progress.setValue(count);
  // The failure goes back apart from the status, so the caller can tell a stopped batch from a
  // finished one.
  return {StatusOf(result, count, frontEnd, ToQt(ASettings.StaticLibFileName)), frontEnd.Failure()};
}

}  // namespace korvane
