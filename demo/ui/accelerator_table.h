// Keyboard shortcuts that send a command, looked up before a key reaches the
// control that has the focus.
#ifndef YOMIRAN_DEMO_UI_ACCELERATOR_TABLE_H_
#define YOMIRAN_DEMO_UI_ACCELERATOR_TABLE_H_

#include <optional>
#include <utility>
#include <vector>

namespace yomiran {
namespace ui {

// The code of the Delete key in a KeyStroke.
constexpr int kDeleteKey = 0x7F;

// A key with its modifiers. Letter keys are their upper-case ASCII code
// ('A'..'Z'), digits theirs, the Delete key kDeleteKey; other keys are not
// used by accelerators here.
struct KeyStroke {
  int key = 0;
  bool control = false;
  bool shift = false;
  bool alt = false;

  bool operator==(const KeyStroke& other) const {
    return key == other.key && control == other.control &&
           shift == other.shift && alt == other.alt;
  }
};

struct Accelerator {
  KeyStroke key;
  int command = 0;
};

class AcceleratorTable {
 public:
  AcceleratorTable() = default;
  explicit AcceleratorTable(std::vector<Accelerator> accelerators)
      : accelerators_(std::move(accelerators)) {}

  // The command of the first accelerator for key, if any.
  std::optional<int> Translate(const KeyStroke& key) const;

 private:
  std::vector<Accelerator> accelerators_;
};

}  // namespace ui
}  // namespace yomiran

#endif  // YOMIRAN_DEMO_UI_ACCELERATOR_TABLE_H_
