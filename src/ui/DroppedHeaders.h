// Which dropped files the window takes as headers to convert.
#pragma once

#include <QStringList>

class QMimeData;

namespace korvane {

// The local ".h" files among the dropped data, in the order given; empty
// when there are none.
QStringList DroppedHeaderPaths(const QMimeData* AData);

}  // namespace korvane
