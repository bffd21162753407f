// Counts in status texts, with the noun in singular or plural as the count
// asks: "1 line", "2 lines", "0 lines".
#pragma once

#include <QString>

namespace korvane {

QString Counted(int ACount, const QString& ASingular, const QString& APlural);

}  // namespace korvane
