/*
 * Keeps one unowned responder pointer for the program, null until SetResponder is called.
 */
#include "demo/ui/responder.h"

namespace yomiran {
namespace ui {
namespace {

Responder* installed = nullptr;

}  // namespace

void SetResponder(Responder* responder) { installed = responder; }

Responder* CurrentResponder() { return installed; }

}  // namespace ui
}  // namespace yomiran
