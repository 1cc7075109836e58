// The demonstration program's resources: dialog templates, the context menu
// of the word list, the editor's accelerators and the string table. Icons
// are embedded as Qt resources (res/icons.qrc).
#ifndef YOMIRAN_DEMO_RESOURCES_H_
#define YOMIRAN_DEMO_RESOURCES_H_

#include <string>

#include "demo/ui/accelerator_table.h"
#include "demo/ui/dialog_template.h"
#include "demo/ui/menu_template.h"

namespace yomiran {
namespace demo {

// The dialog template with this id (kDialog*). An unknown id gives an empty
// template.
const ui::DialogTemplate& DialogResource(int id);

// The menu with this id (kMenu*); an unknown id gives a menu without popups.
const ui::MenuTemplate& MenuResource(int id);

// The accelerators with this id (kAccelerators*); an unknown id gives none.
ui::AcceleratorTable AcceleratorResource(int id);

// The string with this id (kString*), or the empty text.
std::u16string StringResource(int id);

}  // namespace demo
}  // namespace yomiran

#endif  // YOMIRAN_DEMO_RESOURCES_H_
