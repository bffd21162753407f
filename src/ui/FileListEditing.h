// Editing the list of headers to convert: adding to it from several folders
// in turns, removing entries (Delete) and reordering them (drag).
#pragma once

#include <QStringList>
#include <functional>

class QListWidget;
class QWidget;

namespace korvane {

// What becomes of the listed headers when more are chosen.
enum class ChosenHeaders { Add, Replace, Cancel };

// The list after choosing AChosen: replaced by them, or with those not yet
// listed appended (compared as they are written).
QStringList ListedAfterChoosing(const QStringList& AListed, const QStringList& AChosen, ChosenHeaders AUse);

// Asks in a question box whether chosen headers are added to the list or
// replace it.
ChosenHeaders AskAddOrReplace(QWidget* AParent, const QString& ATitle);

QStringList ListedPaths(const QListWidget& AList);

// Makes AList editable: Delete (also in its context menu) removes the
// selected entries, a drag moves entries, and a press on the blank part of
// the list keeps the selection (so a double click there still finds it).
// AEdited runs after every removal or move.
void MakeFileListEditable(QListWidget& AList, std::function<void()> AEdited);

}  // namespace korvane
