// A DialogTemplate as the in-memory dialog resource (DLGTEMPLATEEX followed
// by one DLGITEMTEMPLATEEX per control) that CreateDialogIndirectParamW
// builds a dialog box from.
#ifndef YOMIRAN_DEMO_UI_WIN32_IN_MEMORY_TEMPLATE_H_
#define YOMIRAN_DEMO_UI_WIN32_IN_MEMORY_TEMPLATE_H_

#include <cstdint>
#include <vector>

#include "demo/ui/dialog_template.h"

namespace yomiran {
namespace ui {

// The resource's bytes, in 32-bit words so that they are aligned as the
// system reads them. The dialog is created hidden; a control with the
// kHidden style stays hidden.
std::vector<uint32_t> InMemoryTemplate(const DialogTemplate& resource);

}  // namespace ui
}  // namespace yomiran

#endif  // YOMIRAN_DEMO_UI_WIN32_IN_MEMORY_TEMPLATE_H_
