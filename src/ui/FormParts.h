#pragma once

#include <QColor>
#include <QFont>
#include <QRect>

class QLabel;
class QPushButton;
class QWidget;

namespace gemrush {

// The standard colours the window's parts are drawn in.
namespace Colours {
inline constexpr QRgb Black = 0xFF000000;
inline constexpr QRgb White = 0xFFFFFFFF;
inline constexpr QRgb Navy = 0xFF000080;
inline constexpr QRgb Aqua = 0xFF00FFFF;
inline constexpr QRgb Yellow = 0xFFFFFF00;
inline constexpr QRgb Silver = 0xFFC0C0C0;
}  // namespace Colours

// The fonts are asked for by the names the game was laid out with; fontconfig picks
// the nearest face (Liberation Sans has Arial's measures).
inline constexpr const char* FormFontName = "MS Sans Serif";
inline constexpr const char* PartFontName = "Arial";
inline constexpr int FormFontPixels = 11;
inline constexpr int PartFontPixels = 11;

enum FontStyle : unsigned { Plain = 0, Bold = 1, Italic = 2, Underlined = 4 };

QFont PixelFont(const char* family, int pixels, unsigned style = Plain);

// One label of a form, with a fixed place and size (it never sizes itself). Its text
// and a button's caption are the game's words, marked in the context "GameTexts"
// and shown in the player's language.
struct LabelLayout {
  const char* Name;
  QRect Place;
  QRgb Colour;
  const char* Text = "";
  unsigned Style = Plain;
  int Pixels = PartFontPixels;
  Qt::Alignment Alignment = Qt::AlignLeft;
};

struct ButtonLayout {
  const char* Name;
  QRect Place;
  const char* Caption;
};

// Gives a label its place, font, colour and text.
void StyleLabel(QLabel* label, const LabelLayout& layout);
QLabel* MakeLabel(QWidget* parent, const LabelLayout& layout);
// A button that Space, Return and Enter press while it has the focus.
QPushButton* MakeButton(QWidget* parent, const ButtonLayout& layout);
// Makes a widget a black panel without a caption, hidden until the game shows it.
void StylePanel(QWidget* panel, const char* name, QSize size);
// Paints a widget's background in one colour.
void FillWith(QWidget* widget, QRgb colour);

}  // namespace gemrush
