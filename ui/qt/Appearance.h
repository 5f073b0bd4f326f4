#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <optional>

#include "ui/controls/Layout.h"

class QComboBox;
class QWidget;

namespace fendrel::qt {

// A designed rectangle in pixels, at the program's 15 twips to the pixel.
QRect Pixels(const ui::TwipsRect& rect);

// The designed font, with the stand-in of the same metrics named first.
QFont MakeFont(const ui::FontStyle& layout);

QColor ToColor(ui::Rgb rgb);
ui::Rgb ToRgb(const QColor& color);

// Fills, texts and the selection of a widget in the designed colours; a
// colour left out stays the toolkit's own.
void Colour(QWidget* widget, std::optional<QColor> background, std::optional<QColor> text);

// The same for a drop-down box, whose list is a window of its own.
void Colour(QComboBox* combo, std::optional<QColor> background, std::optional<QColor> text);

}  // namespace fendrel::qt
