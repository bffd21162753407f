// Moving lines between a text memo and the engine's line lists.
#pragma once

#include <QString>

#include "lineservices/LineList.h"
#include "lineservices/PackedLines.h"

class QPlainTextEdit;

namespace korvane {

// The memo's lines as a conversion's input: read past the end as empty lines.
LineList MemoInputLines(const QPlainTextEdit& AMemo);

// Every row of the memo as one line, the last one too when it is empty: the
// lines MemoTextFromLines was given, for writing the memo out as they were.
LineList MemoRows(const QPlainTextEdit& AMemo);

// The memo text showing `ALines`, one per row; an item holding a line break
// shows as several rows.
QString MemoTextFromLines(const LineList& ALines);
QString MemoTextFromLines(const PackedLines& ALines);

// Replaces the memo's whole text as one edit the user can undo (setPlainText
// and clear drop the undo history).
void ReplaceMemoText(QPlainTextEdit& AMemo, const QString& AText);

}  // namespace korvane
