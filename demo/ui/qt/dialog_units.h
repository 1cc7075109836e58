// Dialog units of a font: horizontally a quarter of its average character
// width, vertically an eighth of its height.
#ifndef YOMIRAN_DEMO_UI_QT_DIALOG_UNITS_H_
#define YOMIRAN_DEMO_UI_QT_DIALOG_UNITS_H_

#include <QFont>
#include <QRect>

namespace yomiran {
namespace ui {

class DialogUnits {
 public:
  explicit DialogUnits(const QFont& font);

  int ToPixelsX(int units) const;
  int ToPixelsY(int units) const;
  QRect ToPixels(int x, int y, int width, int height) const;

 private:
  int baseX_;
  int baseY_;
};

}  // namespace ui
}  // namespace yomiran

#endif  // YOMIRAN_DEMO_UI_QT_DIALOG_UNITS_H_
