/*
 * Searches the table in order, matching key and modifiers exactly, so Ctrl+Shift+A is not Ctrl+A.
 */
#include "demo/ui/accelerator_table.h"

namespace yomiran {
namespace ui {

std::optional<int> AcceleratorTable::Translate(const KeyStroke& key) const {
  for (const Accelerator& accelerator : accelerators_)
    if (accelerator.key == key) return accelerator.command;
  return std::nullopt;
}

}  // namespace ui
}  // namespace yomiran
