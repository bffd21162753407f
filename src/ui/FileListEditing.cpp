/*
 * Supports editing the window's header list. It merges newly chosen paths into the listed ones,
 * asks whether to add or replace, and reads the list back. It also sets up removal, drag
 * reordering and an event filter that keeps the selection. Edits made in the widget are reported
 * through a single callback from the caller.
 */
#include "ui/FileListEditing.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QEvent>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QMouseEvent>

namespace korvane {

namespace {

// Keeps the selection when the blank part of the list is pressed: Qt clears
// it there, and the double click that follows would find nothing to load.
class SelectionKeeper : public QObject {
 public:
  explicit SelectionKeeper(QListWidget& AList) : QObject(&AList), list_(AList) {}

 protected:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override {
    if (AEvent->type() != QEvent::MouseButtonPress) return QObject::eventFilter(AWatched, AEvent);
    const auto* press = static_cast<QMouseEvent*>(AEvent);
    // Returning true swallows a press on blank space so the view never sees it; a press on an item
    // returns false and selects as usual.
    return !list_.indexAt(press->position().toPoint()).isValid();
  }

 private:
  QListWidget& list_;
};

}  // namespace

QStringList ListedAfterChoosing(const QStringList& AListed, const QStringList& AChosen, ChosenHeaders AUse) {
  switch (AUse) {
    case ChosenHeaders::Cancel:
      return AListed;
    case ChosenHeaders::Replace:
      return AChosen;
    case ChosenHeaders::Add:
      break;
  }
  // Add keeps the listed order and appends new paths in the order chosen, skipping repeats: listed
  // a, b with chosen b, c, c gives a, b, c.
  QStringList listed = AListed;
  for (const QString& path : AChosen) {
    if (!listed.contains(path)) listed.append(path);
  }
  return listed;
}

ChosenHeaders AskAddOrReplace(QWidget* AParent, const QString& ATitle) {
  QMessageBox box(QMessageBox::Question, ATitle, "Add the chosen headers to the list, or replace the list?",
                  QMessageBox::Cancel, AParent);
  const QAbstractButton* add = box.addButton("Add", QMessageBox::AcceptRole);
  const QAbstractButton* replace = box.addButton("Replace", QMessageBox::DestructiveRole);
  box.exec();
  if (box.clickedButton() == add) return ChosenHeaders::Add;
  if (box.clickedButton() == replace) return ChosenHeaders::Replace;
  // Any other way of closing the box, the Cancel button or Escape, counts as Cancel.
  return ChosenHeaders::Cancel;
}

QStringList ListedPaths(const QListWidget& AList) {
  QStringList paths;
  for (int i = 0; i < AList.count(); ++i) paths.append(AList.item(i)->text());
  return paths;
}

void MakeFileListEditable(QListWidget& AList, std::function<void()> AEdited) {
  AList.setSelectionMode(QAbstractItemView::ExtendedSelection);
  AList.setDragDropMode(QAbstractItemView::InternalMove);
  AList.setDefaultDropAction(Qt::MoveAction);
  // The filter watches the viewport, which receives the mouse presses, and is parented to the list
  // so it is destroyed with it.
  AList.viewport()->installEventFilter(new SelectionKeeper(AList));

  auto* remove = new QAction("Remove from List", &AList);
  remove->setObjectName("actRemoveHeaders");
  remove->setShortcut(QKeySequence::Delete);
  // WidgetShortcut makes Delete act only while the list itself has focus.
  remove->setShortcutContext(Qt::WidgetShortcut);
  AList.addAction(remove);
  AList.setContextMenuPolicy(Qt::ActionsContextMenu);
  QObject::connect(remove, &QAction::triggered, &AList, [&AList, AEdited] {
    const QList<QListWidgetItem*> selected = AList.selectedItems();
    if (selected.isEmpty()) return;
    // Deleting the items removes them from the list; AEdited runs only when something was removed.
    qDeleteAll(selected);
    AEdited();
  });
  QObject::connect(AList.model(), &QAbstractItemModel::rowsMoved, &AList, [AEdited] { AEdited(); });
}

}  // namespace korvane
