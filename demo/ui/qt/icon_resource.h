// Icon resources: icon resource N is the Qt resource ":/icons/N.png" that the
// program embeds.
#ifndef YOMIRAN_DEMO_UI_QT_ICON_RESOURCE_H_
#define YOMIRAN_DEMO_UI_QT_ICON_RESOURCE_H_

#include <QIcon>

namespace yomiran {
namespace ui {

// A null icon when the program embeds none with this id.
QIcon IconResource(int id);

}  // namespace ui
}  // namespace yomiran

#endif  // YOMIRAN_DEMO_UI_QT_ICON_RESOURCE_H_
