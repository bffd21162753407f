/*
 * Only a count of exactly 1 takes the singular; 0 and negative counts take the plural.
 */
#include "ui/Wording.h"

namespace korvane {

QString Counted(int ACount, const QString& ASingular, const QString& APlural) {
  return QString::number(ACount) + ' ' + (ACount == 1 ? ASingular : APlural);
}

}  // namespace korvane
