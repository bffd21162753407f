// "Convert To Unit File" as the window runs it: every listed header in turn,
// with a progress dialog whose Cancel stops the batch after the header being
// written.
#pragma once

#include <QString>
#include <filesystem>
#include <vector>

#include "frontend/BatchConversion.h"

namespace korvane {

class TfrmMain;

struct WindowBatchOutcome {
  QString status;   // what the status bar says: units written, warnings, stop
  QString failure;  // the reason the batch stopped at a failure; empty: none
};

// Runs the batch: the first unit comes from the input memo as it stands,
// every later header is loaded into it, the unit name field follows each
// header and the output memo shows each unit before it is written.
WindowBatchOutcome RunWindowBatch(TfrmMain& AForm, const std::vector<std::filesystem::path>& AHeaders,
                                  const BatchSettings& ASettings);

}  // namespace korvane
