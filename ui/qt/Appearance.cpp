#include "ui/qt/Appearance.h"

#include <QComboBox>
#include <QPalette>
#include <QWidget>

#include "ui/qt/DesignFonts.h"

namespace fendrel::qt {

// Integer division drops a fraction of a pixel towards zero: 100 twips become 6 pixels.
QRect Pixels(const ui::TwipsRect& rect) {
  constexpr int k = ui::kTwipsPerPixel;
  return QRect(rect.left / k, rect.top / k, rect.width / k, rect.height / k);
}

QFont MakeFont(const ui::FontStyle& layout) {
  return DesignedFont(QString::fromStdString(layout.family), layout.points, layout.bold);
}

QColor ToColor(ui::Rgb rgb) { return QColor(rgb.r, rgb.g, rgb.b); }

ui::Rgb ToRgb(const QColor& color) {
  return ui::Rgb{static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
                 static_cast<std::uint8_t>(color.blue())};
}

void Colour(QWidget* widget, std::optional<QColor> background, std::optional<QColor> text) {
  // Starting from the widget's own palette keeps the roles not named below.
  QPalette palette = widget->palette();
  if (background) {
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button}) {
      palette.setColor(role, *background);
    }
    // A dark selection the designed text stays readable on.
    palette.setColor(QPalette::Highlight, QColor(0, 0, 128));
    if (text) palette.setColor(QPalette::HighlightedText, *text);
  }
  if (text) {
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
      palette.setColor(role, *text);
    }
  }
  widget->setPalette(palette);
}

void Colour(QComboBox* combo, std::optional<QColor> background, std::optional<QColor> text) {
  // The list's pop-up takes the box's colours when it is made (it is a window
  // that inherits its box's palette), so it is not made before it is opened.
  Colour(static_cast<QWidget*>(combo), background, text);
}

}  // namespace fendrel::qt
