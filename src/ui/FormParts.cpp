#include "ui/FormParts.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "ui/QtText.h"

namespace gemrush {

namespace {

// The places and sizes were measured with the designer's Arial; a substitute face
// may set a text a few pixels wider, and a clipped word helps nobody.
QRect RoomForText(const QRect& place, int textWidth, Qt::Alignment alignment) {
  const int missing = textWidth - place.width();
  if (missing <= 0) return place;
  const int leftward = (alignment & Qt::AlignHCenter) != 0 ? missing / 2 : 0;
  return place.adjusted(-leftward, 0, missing - leftward, 0);
}

}  // namespace

QFont PixelFont(const char* family, int pixels, unsigned style) {
  QFont font(QString::fromLatin1(family));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixels);
  font.setBold((style & Bold) != 0);
  font.setItalic((style & Italic) != 0);
  font.setUnderline((style & Underlined) != 0);
  return font;
}

void FillWith(QWidget* widget, QRgb colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, QColor::fromRgb(colour));
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

void StyleLabel(QLabel* label, const LabelLayout& layout) {
  label->setText(GameText(layout.Text));
  label->setObjectName(QString::fromLatin1(layout.Name));
  label->setFont(PixelFont(PartFontName, layout.Pixels, layout.Style));
  label->setGeometry(
      RoomForText(layout.Place, label->fontMetrics().horizontalAdvance(label->text()), layout.Alignment));
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, QColor::fromRgb(layout.Colour));
  label->setPalette(palette);
  label->setAlignment(layout.Alignment | Qt::AlignTop);
  label->setTextFormat(Qt::PlainText);
}

QLabel* MakeLabel(QWidget* parent, const LabelLayout& layout) {
  auto* label = new QLabel(parent);
  StyleLabel(label, layout);
  return label;
}

QPushButton* MakeButton(QWidget* parent, const ButtonLayout& layout) {
  auto* button = new QPushButton(GameText(layout.Caption), parent);
  button->setObjectName(QString::fromLatin1(layout.Name));
  button->setGeometry(layout.Place);
  button->setFont(PixelFont(PartFontName, PartFontPixels));
  // The panels give their button the focus so that the keyboard can answer them.
  // Outside a dialog Qt presses a focused button with Space alone; Return and Enter
  // are what a player reaches for.
  button->setAutoDefault(true);
  return button;
}

void StylePanel(QWidget* panel, const char* name, QSize size) {
  panel->setObjectName(QString::fromLatin1(name));
  panel->setFixedSize(size);
  FillWith(panel, Colours::Black);
  panel->hide();
}

}  // namespace gemrush
