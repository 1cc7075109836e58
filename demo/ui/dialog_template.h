// Descriptions of dialogs and their controls, the data a dialog is built
// from. Positions and sizes are in dialog units: a quarter of the dialog
// font's average character width horizontally, an eighth of its height
// vertically, so a dialog keeps its proportions with any font.
#ifndef YOMIRAN_DEMO_UI_DIALOG_TEMPLATE_H_
#define YOMIRAN_DEMO_UI_DIALOG_TEMPLATE_H_

#include <cstdint>
#include <string>
#include <vector>

namespace yomiran {
namespace ui {

// The id of controls that are never addressed, such as most labels.
constexpr int kNoControlId = -1;

// The command ids of the standard buttons, also the results of a modal
// dialog that they end, and the answers of message boxes.
enum StandardId : int {
  kIdOk = 1,
  kIdCancel = 2,
  kIdYes = 6,
  kIdNo = 7,
};

enum class ControlKind {
  kLabel,
  kIcon,           // shows the icon resource whose number is the text
  kEdit,
  kButton,
  kDefaultButton,  // pressed by Enter when the focus is not on a button
  kListView,       // report mode: rows of texts under column headers
  kDropDownList,   // a combo box whose text is one of its items
};

// Style flags; each applies to the kinds named.
enum ControlStyle : uint32_t {
  kHidden = 1u << 0,         // any kind
  kMultiLine = 1u << 1,      // edit
  kWantReturn = 1u << 2,     // multi-line edit: Enter inserts a line break
  kReadOnly = 1u << 3,       // edit
  kScrollsHorizontally = 1u << 4,  // edit: text may be wider than the box
  kScrollsVertically = 1u << 5,    // multi-line edit: a vertical scroll bar
  kShowSelectionAlways = 1u << 6,  // list view: selection shown without focus
  kSingleSelection = 1u << 7,      // list view: at most one selected row
};

struct ControlTemplate {
  int id = kNoControlId;
  ControlKind kind = ControlKind::kLabel;
  std::u16string text;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;  // for a drop-down list: with its open list
  uint32_t style = 0;
};

struct DialogTemplate {
  int id = 0;
  std::u16string caption;
  std::u16string fontName;
  int fontPoints = 9;
  int width = 0;
  int height = 0;
  // In tab order.
  std::vector<ControlTemplate> controls;
};

}  // namespace ui
}  // namespace yomiran

#endif  // YOMIRAN_DEMO_UI_DIALOG_TEMPLATE_H_
