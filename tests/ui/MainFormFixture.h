// The window under test: each test runs in its own working folder, where the
// window keeps its file list, with fresh settings, and with file choosing,
// questions and error boxes replaced by recordings.
#pragma once

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QSettings>
#include <QStringList>
#include <filesystem>
#include <memory>
#include <string>

#include "lineservices/ConversionState.h"
#include "support/TempFolder.h"
#include "ui/MainForm.h"

namespace korvane {

class MainFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ConversionState().Reset();
    QSettings().clear();
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_.Path());
  }
  void TearDown() override {
    form_.reset();
    std::filesystem::current_path(previous_);
  }

  TfrmMain& Form() {
    if (!form_) {
      form_ = std::make_unique<TfrmMain>();
      form_->ChooseFilesSeam = [this] { return chosen_; };
      form_->ShowErrorSeam = [this](const QString& AText) { errors_.append(AText); };
      form_->ChooseSaveFileSeam = [this](const QString& ASuggested) {
        suggested_ = ASuggested;
        return saveAs_;
      };
      form_->AskChosenHeadersSeam = [this] {
        ++asked_;
        return answer_;
      };
    }
    return *form_;
  }

  template <class TWidget>
  TWidget* Find(const char* AName) {
    return Form().findChild<TWidget*>(AName);
  }

  void SetInput(const std::string& AText) {
    Form().memOCCodeLines->setPlainText(QString::fromStdString(AText));
  }
  std::string Input() { return Form().memOCCodeLines->toPlainText().toStdString(); }
  std::string Output() { return Form().memODCodeLines->toPlainText().toStdString(); }

  testsupport::TempFolder folder_;
  std::filesystem::path previous_;
  std::unique_ptr<TfrmMain> form_;
  QStringList chosen_;
  QStringList errors_;
  QString saveAs_;     // the answer of the save dialog; empty: cancelled
  QString suggested_;  // what the save dialog offered
  ChosenHeaders answer_ = ChosenHeaders::Replace;
  int asked_ = 0;
};

inline QString PathText(const std::filesystem::path& APath) { return QString::fromStdString(APath.string()); }

}  // namespace korvane
