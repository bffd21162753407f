/*
 * Reads and writes the window's remembered state through default-constructed QSettings, so each
 * call uses the application's organisation and name. The unit and library fields sit in two tables
 * that pair a settings key with a pointer to a TfrmMain member. RestoreUnitSettings and
 * SaveUnitSettings walk both tables, so a new remembered field needs only a new row. The window
 * place, the last folder and the recent headers each have a key of their own.
 */
#include "ui/WindowSettings.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSettings>

#include "ui/LongTexts.h"
#include "ui/MainForm.h"

namespace korvane {

namespace {

// The text fields remembered, by key.
struct RememberedEdit {
  const char* key;
  // A pointer to a TfrmMain member, applied to a form with .* at each read or write.
  QLineEdit* TfrmMain::*edit;
};

constexpr RememberedEdit kEdits[] = {
    {"unit/prefix", &TfrmMain::edtUnitNamePrefix},
    {"unit/suffix", &TfrmMain::edtUnitNameSuffix},
    {"library/text", &TfrmMain::edtStaticLibPath},
    {"library/includeFileName", &TfrmMain::edtStaticLibFileName},
    // The include file's line goes with its name: a name without it would
    // write an empty include file.
    {"library/includeFileContent", &TfrmMain::edtStaticLibPathIncContent},
};

struct RememberedCheck {
  const char* key;
  QCheckBox* TfrmMain::*check;
};

constexpr RememberedCheck kChecks[] = {
    {"library/autoName", &TfrmMain::chkIsAutoNameLibInc},
    {"unit/utf8ByteOrderMark", &TfrmMain::chkUtf8Bom},
};

constexpr char kClientSize[] = "window/clientSize";
constexpr char kClientPos[] = "window/clientPosition";
constexpr char kHeaderFolder[] = "dialog/headerFolder";
constexpr char kRecentHeaders[] = "recentHeaders";

}  // namespace

void RestoreUnitSettings(TfrmMain& AForm) {
  const QSettings settings;
  for (const RememberedEdit& field : kEdits) {
    // Only keys that are present are applied, so on a first run the form keeps its own values.
    if (settings.contains(field.key)) SetTextFromStart(*(AForm.*field.edit), settings.value(field.key).toString());
  }
  for (const RememberedCheck& field : kChecks) {
    if (settings.contains(field.key)) (AForm.*field.check)->setChecked(settings.value(field.key).toBool());
  }
}

void SaveUnitSettings(const TfrmMain& AForm) {
  QSettings settings;
  for (const RememberedEdit& field : kEdits) settings.setValue(field.key, (AForm.*field.edit)->text());
  for (const RememberedCheck& field : kChecks) settings.setValue(field.key, (AForm.*field.check)->isChecked());
}

WindowPlace RememberedWindowPlace(QSize ADefaultClientSize) {
  const QSettings settings;
  WindowPlace place{settings.value(kClientSize, ADefaultClientSize).toSize(), std::nullopt};
  // A stored value that does not convert to a size gives an invalid size, which is replaced by the
  // default.
  if (!place.clientSize.isValid()) place.clientSize = ADefaultClientSize;
  // With no stored position, clientPos stays empty and the window is centred.
  if (settings.contains(kClientPos)) place.clientPos = settings.value(kClientPos).toPoint();
  return place;
}

void SaveWindowPlace(const TfrmMain& AForm) {
  QSettings settings;
  // The normal geometry, so that a maximised window opens at its own size.
  settings.setValue(kClientSize, AForm.normalGeometry().size());
  // The size and the position come from the same normal geometry, so the stored rectangle is the
  // client's and not the frame's.
  settings.setValue(kClientPos, AForm.normalGeometry().topLeft());
}

// With no folder remembered, this returns an empty string.
QString LastHeaderFolder() { return QSettings().value(kHeaderFolder).toString(); }

void RememberHeaderFolder(const QString& AFolder) { QSettings().setValue(kHeaderFolder, AFolder); }

QStringList RecentHeaders() { return QSettings().value(kRecentHeaders).toStringList(); }

// The path is moved to the front rather than added, so each path appears once: [b, a, c] with path
// a gives [a, b, c]. Then mid drops the oldest entries beyond kRecentHeaderCount.
void RememberRecentHeader(const QString& APath) {
  QStringList recent = RecentHeaders();
  recent.removeAll(APath);
  recent.prepend(APath);
  QSettings().setValue(kRecentHeaders, recent.mid(0, kRecentHeaderCount));
}

}  // namespace korvane
