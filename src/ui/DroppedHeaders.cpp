/*
 * Filters dropped URLs down to local files ending in ".h" in any letter case; remote URLs and
 * other files are left out.
 */
#include "ui/DroppedHeaders.h"

#include <QMimeData>
#include <QUrl>

namespace korvane {

QStringList DroppedHeaderPaths(const QMimeData* AData) {
  QStringList paths;
  // Null data, or data carrying no URLs, gives an empty list.
  if (AData == nullptr || !AData->hasUrls()) return paths;
  for (const QUrl& url : AData->urls()) {
    if (url.isLocalFile() && url.toLocalFile().endsWith(".h", Qt::CaseInsensitive)) {
      paths.append(url.toLocalFile());
    }
  }
  return paths;
}

}  // namespace korvane
