// The program's only window: the input and output memos, the buttons that
// convert the input as one header or as declarations of one kind, and the
// file list with the batch conversion to unit files.
#pragma once

#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>

#include "frontend/DeclarationConversion.h"
#include "frontend/TextFiles.h"
#include "lineservices/LineList.h"
#include "lineservices/PackedLines.h"
#include "ui/FileListEditing.h"
#include "ui/WindowMenus.h"

class QCheckBox;
class QFileDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;

namespace korvane {

struct ConversionButton;
class PanelZoom;

class TfrmMain : public QMainWindow {
  Q_OBJECT

 public:
  explicit TfrmMain(QWidget* parent = nullptr);
  ~TfrmMain() override;

  // Loads a header into the input memo and derives the unit name and, for a
  // header inside a framework bundle, the library settings from its path.
  void LoadFile(const QString& AFilePath);
  // Chooses files as "Load From File" does, without the dialog: with headers
  // listed already, asks whether to add the new ones or replace the list.
  void ChooseFiles(const QStringList& AFilePaths);

  // Seams: how files are chosen (the dialog by default), how an error is
  // shown (the standard error box by default), where the output memo is saved
  // (a save dialog offering ASuggested) and what becomes of listed headers
  // when more are chosen (a question box).
  std::function<QStringList()> ChooseFilesSeam;
  std::function<void(const QString& AText)> ShowErrorSeam;
  std::function<QString(const QString& ASuggested)> ChooseSaveFileSeam;
  std::function<ChosenHeaders()> AskChosenHeadersSeam;

  WindowActions Actions;
  // The panels above the memos; in a window narrower than their layout they
  // shrink (PanelsZoom), then scroll sideways.
  QScrollArea* pnlPanels;
  std::unique_ptr<PanelZoom> PanelsZoom;

  QLabel* Panel2;
  QFrame* pnlButtons;
  QPushButton* btnConvertOCHeaderFile;
  QPushButton* btnConvertClass;
  QPushButton* btnConvertOCProtocol;
  QPushButton* btnConvertOCProperty;
  QPushButton* btnConvertOCProcedure;
  QPushButton* btnConvertEnum;
  QPushButton* btnConvertStruct;
  QPushButton* btnConvertTypedef;
  QPushButton* btnConvertAnsiCProcedure;
  QFrame* Panel1;
  QLabel* Label5;
  QListWidget* memNeedConvertFilePath;
  QPushButton* Button2;
  QLabel* Label1;
  QLineEdit* edtUnitName;
  QLabel* Label3;
  QLineEdit* edtUnitNamePrefix;
  QLabel* Label2;
  QLineEdit* edtUnitNameSuffix;
  QLabel* Label4;
  QLabel* lblUnitName;
  QLabel* lblStaticLibPath;
  QLineEdit* edtStaticLibPath;
  QCheckBox* chkIsAutoNameLibInc;
  QLineEdit* edtStaticLibFileName;
  QLineEdit* edtStaticLibPathIncContent;
  QCheckBox* chkUtf8Bom;  // written units start with the UTF-8 byte-order mark
  QPushButton* btnClear;
  QPushButton* btnSaveToFile;
  QLabel* Panel3;
  QPlainTextEdit* memOCCodeLines;
  QPlainTextEdit* memODCodeLines;
  QFileDialog* OpenDialog1;

 public slots:
  void FormCreate();
  void FormResize();
  void btnClearClick();
  void memOCCodeLinesDblClick();
  void memODCodeLinesDblClick();
  void Button2Click();
  void memNeedConvertFilePathDblClick();
  void edtUnitNameChange();
  void btnSaveToFileClick();
  // Saves the output memo as a unit file chosen in a dialog (Ctrl+S).
  void SaveOutputAs();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateControls();
  QWidget* CreatePanels();
  void CreatePanel1Controls();
  QWidget* CreateMemos();
  void ConnectControls();
  // The list box stretches with the panel's width, the button keeps its
  // distance from the right edge, and the unit file name takes the rest of
  // its row.
  void PlacePanel1Controls(int AWidth);
  void StoreFileList();
  // LoadFile without its status text; raises what reading the file raises.
  void LoadHeader(const QString& AFilePath);
  void RememberHeaderFolderOf(const QStringList& AFilePaths);
  ByteOrderMark UnitFileMark() const;
  // Runs a handler; an error it raises is shown and ends it.
  void Guarded(const std::function<void()>& AHandler);
  void ShowError(const QString& AText);
  void ShowStatus(const QString& AText);

  // The input memo's own lines: read past the end as empty lines.
  LineList InputLines() const;
  // Puts lines changed by a block parse back into the input memo.
  void StoreInputLines(const LineList& ALines);
  void SetOutputLines(const LineList& ALines);
  void SetOutputLines(const PackedLines& ALines);

  // What a conversion button does (ConversionButtons.h).
  void ConvertInput(const ConversionButton& AButton);
  void ConvertAsHeader();
  void ConvertWholeInputWith(NewElementFunction ANewElement);
  void ConvertEachLineWith(NewElementFunction ANewElement);
};

}  // namespace korvane
