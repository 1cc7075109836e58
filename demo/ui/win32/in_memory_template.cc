#include "demo/ui/win32/in_memory_template.h"

#include "demo/ui/win32/windows_api.h"


namespace yomiran {
namespace ui {
namespace {

// The predefined window classes that a dialog item names by ordinal.
constexpr uint16_t kButtonClass = 0x0080;
constexpr uint16_t kEditClass = 0x0081;
constexpr uint16_t kStaticClass = 0x0082;
constexpr uint16_t kComboBoxClass = 0x0085;

// Appends 16-bit units to the resource, which is kept in 32-bit words.
class Writer {
 public:
  void Word(uint16_t value) { units_.push_back(value); }
  void Dword(uint32_t value) {
    Word(static_cast<uint16_t>(value & 0xFFFF));
    Word(static_cast<uint16_t>(value >> 16));
  }
  void Short(int value) { Word(static_cast<uint16_t>(static_cast<int16_t>(value))); }
  // A zero-terminated UTF-16 text.
  void Text(const std::u16string& text) {
    for (char16_t unit : text) Word(unit);
    Word(0);
  }
  void Ordinal(uint16_t value) {
    Word(0xFFFF);
    Word(value);
  }
  void AlignToDword() {
    if (units_.size() % 2 != 0) Word(0);
  }
  std::vector<uint32_t> Words() {
    AlignToDword();
    std::vector<uint32_t> words(units_.size() / 2);
    for (size_t i = 0; i < words.size(); ++i)
      words[i] = units_[2 * i] | static_cast<uint32_t>(units_[2 * i + 1]) << 16;
    return words;
  }

 private:
  std::vector<uint16_t> units_;
};

// The number written in text; digits only.
uint16_t ResourceNumber(const std::u16string& text) {
  uint16_t number = 0;
  for (char16_t c : text)
    if (c >= u'0' && c <= u'9') number = static_cast<uint16_t>(number * 10 + (c - u'0'));
  return number;
}

bool Has(const ControlTemplate& control, uint32_t style) { return (control.style & style) != 0; }

DWORD StyleOf(const ControlTemplate& control) {
  DWORD style = WS_CHILD | (Has(control, kHidden) ? 0 : WS_VISIBLE);
  switch (control.kind) {
    case ControlKind::kLabel:
      // Shown as written: "&" marks no mnemonic.
      return style | SS_LEFT | SS_NOPREFIX;
    case ControlKind::kIcon:
      return style | SS_ICON;
    case ControlKind::kEdit:
      style |= WS_TABSTOP | ES_LEFT;
      if (Has(control, kScrollsHorizontally)) style |= ES_AUTOHSCROLL;
      if (Has(control, kReadOnly)) style |= ES_READONLY;
      if (Has(control, kMultiLine)) {
        style |= ES_MULTILINE;
        if (Has(control, kWantReturn)) style |= ES_WANTRETURN;
        if (Has(control, kScrollsVertically)) style |= ES_AUTOVSCROLL | WS_VSCROLL;
      }
      return style;
    case ControlKind::kButton:
      return style | WS_TABSTOP | BS_PUSHBUTTON;
    case ControlKind::kDefaultButton:
      return style | WS_TABSTOP | BS_DEFPUSHBUTTON;
    case ControlKind::kListView:
      style |= WS_TABSTOP | LVS_REPORT;
      if (Has(control, kShowSelectionAlways)) style |= LVS_SHOWSELALWAYS;
      if (Has(control, kSingleSelection)) style |= LVS_SINGLESEL;
      return style;
    case ControlKind::kDropDownList:
      return style | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
  }
  return style;
}

DWORD ExtendedStyleOf(const ControlTemplate& control) {
  return control.kind == ControlKind::kEdit || control.kind == ControlKind::kListView
             ? WS_EX_CLIENTEDGE
             : 0;
}

void WriteClassAndText(const ControlTemplate& control, Writer* out) {
  switch (control.kind) {
    case ControlKind::kLabel:
      out->Ordinal(kStaticClass);
      out->Text(control.text);
      return;
    case ControlKind::kIcon:
      // The text is the number of the icon resource.
      out->Ordinal(kStaticClass);
      out->Ordinal(ResourceNumber(control.text));
      return;
    case ControlKind::kEdit:
      out->Ordinal(kEditClass);
      out->Text(control.text);
      return;
    case ControlKind::kButton:
    case ControlKind::kDefaultButton:
      out->Ordinal(kButtonClass);
      out->Text(control.text);
      return;
    case ControlKind::kListView:
      out->Text(u"SysListView32");
      out->Text(u"");
      return;
    case ControlKind::kDropDownList:
      out->Ordinal(kComboBoxClass);
      out->Text(u"");
      return;
  }
}

}  // namespace

std::vector<uint32_t> InMemoryTemplate(const DialogTemplate& resource) {
  Writer out;
  // DLGTEMPLATEEX.
  out.Word(1);       // dlgVer
  out.Word(0xFFFF);  // signature
  out.Dword(0);      // helpID
  out.Dword(0);      // exStyle
  DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
  // The desktop's dialog font where the template names the generic one.
  if (resource.fontName.rfind(u"MS Shell Dlg", 0) == 0) style |= DS_FIXEDSYS;
  out.Dword(style);
  out.Word(static_cast<uint16_t>(resource.controls.size()));
  out.Short(0);
  out.Short(0);
  out.Short(resource.width);
  out.Short(resource.height);
  out.Word(0);  // no menu
  out.Word(0);  // the dialog class
  out.Text(resource.caption);
  out.Word(static_cast<uint16_t>(resource.fontPoints));
  out.Word(FW_NORMAL);
  out.Word(DEFAULT_CHARSET << 8);  // italic 0, then the character set
  out.Text(resource.fontName);

  for (const ControlTemplate& control : resource.controls) {
    out.AlignToDword();
    out.Dword(0);  // helpID
    out.Dword(ExtendedStyleOf(control));
    out.Dword(StyleOf(control));
    out.Short(control.x);
    out.Short(control.y);
    out.Short(control.width);
    out.Short(control.height);
    out.Dword(static_cast<uint32_t>(control.id));
    WriteClassAndText(control, &out);
    out.Word(0);  // no creation data
  }
  return out.Words();
}

}  // namespace ui
}  // namespace yomiran
