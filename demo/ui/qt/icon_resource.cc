/*
 * Loads an embedded icon by number, testing for the file first because a QIcon made from a missing
 * path is not null.
 */
#include "demo/ui/qt/icon_resource.h"

#include <QFile>
#include <QString>

namespace yomiran {
namespace ui {

QIcon IconResource(int id) {
  const QString path = QStringLiteral(":/icons/%1.png").arg(id);
  return QFile::exists(path) ? QIcon(path) : QIcon();
}

}  // namespace ui
}  // namespace yomiran
