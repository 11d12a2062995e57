#include "ui/InstructionsWindow.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <array>

#include "input/KeyLayout.h"
#include "input/KeyNames.h"
#include "play/GameTexts.h"
#include "play/KeyBindingSet.h"
#include "ui/FormParts.h"
#include "ui/QtText.h"

namespace gemrush {

namespace {

constexpr QSize ClientSize(437, 393);

// Each text's place in the window, in the order of the game's instruction texts.
const std::array<QRect, InstructionTexts.size()> InstructionPlaces = {{
    {16, 8, 66, 16},    {16, 40, 132, 14},  {32, 56, 383, 14},  {32, 72, 300, 14},  {16, 96, 78, 14},
    {32, 112, 265, 14}, {16, 136, 135, 14}, {32, 152, 343, 14}, {32, 168, 160, 14}, {16, 192, 157, 14},
    {32, 208, 300, 14}, {32, 224, 370, 14}, {16, 256, 30, 16},  {24, 280, 85, 14},  {128, 280, 48, 14},
    {24, 296, 91, 14},  {128, 296, 53, 14}, {24, 312, 73, 14},  {128, 312, 42, 14}, {216, 280, 93, 14},
    {328, 280, 58, 14}, {216, 296, 42, 14}, {328, 296, 15, 14},
}};

// How each part of the instructions looks: its colour, its style and its size.
struct PartLook {
  QRgb Colour;
  unsigned Style;
  int Pixels = PartFontPixels;
};

constexpr int HeadingPixels = 13;

PartLook LookOf(InstructionPart part) {
  switch (part) {
    case InstructionPart::Heading: return {Colours::Aqua, Bold, HeadingPixels};
    case InstructionPart::Point: return {Colours::Aqua, Bold};
    case InstructionPart::Aside: return {Colours::White, Italic};
    case InstructionPart::KeyName: return {Colours::Yellow, Bold};
    case InstructionPart::Line:
    case InstructionPart::KeyUse: break;
  }
  return {Colours::White, Plain};
}

LabelLayout InstructionLabel(std::size_t index) {
  const InstructionText& text = InstructionTexts[index];
  const PartLook look = LookOf(text.Part);
  return {text.Name.data(), InstructionPlaces[index], look.Colour, text.Text.data(), look.Style, look.Pixels};
}

// A tool window beside the game's: a title and a close box, nothing to minimise or
// maximise.
constexpr Qt::WindowFlags InstructionsWindowFlags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                    Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

const ButtonLayout CloseButton{"cmdClose", {192, 360, 57, 25}, texts::Ok.data()};

// The labels that name each control's keys.
struct KeyLegendLabel {
  const char* Label;
  Control Action;
};

const std::array<KeyLegendLabel, 5> KeyLegendLabels = {{
    {"Label14", Control::Left},
    {"Label15", Control::Right},
    {"Label16", Control::Up},
    {"Label17", Control::Down},
    {"Label18", Control::GiveUp},
}};

// The key table's columns, left to right, each at its designed left edge or further
// right when the names before it need the room: a layout's labels and a language's
// longer words must not run into the next column.
struct KeyColumn {
  std::array<const char*, 3> Labels;
  int DesignedLeft;
};

const std::array<KeyColumn, 4> KeyColumns = {{
    {{"Label14", "Label15", "Label16"}, 24},
    {{"Label19", "Label20", "Label21"}, 128},
    {{"Label17", "Label18", nullptr}, 216},
    {{"Label22", "Label23", nullptr}, 328},
}};
constexpr int KeyColumnGap = 6;
constexpr int RightMargin = 16;

}  // namespace

InstructionsWindow::InstructionsWindow(QWidget* owner) : QDialog(owner, InstructionsWindowFlags) {
  setObjectName(QStringLiteral("frmInstructions"));
  setWindowTitle(GameText(texts::InstructionsCaption));
  setFont(PixelFont(FormFontName, FormFontPixels));
  setFixedSize(ClientSize);
  FillWith(this, Colours::Black);
  for (std::size_t index = 0; index < InstructionTexts.size(); ++index) MakeLabel(this, InstructionLabel(index));
  connect(MakeButton(this, CloseButton), &QPushButton::clicked, this, &QWidget::hide);
}

void InstructionsWindow::ShowKeys(const KeyLayout* layout, const KeyBindingSet& bindings) {
  for (const KeyLegendLabel& legend : KeyLegendLabels) {
    auto* text = findChild<QLabel*>(QString::fromLatin1(legend.Label));
    text->setText(KeyLegend(bindings.KeysOf(legend.Action), layout));
    // A label wider than the US letter still shows whole.
    text->resize(std::max(text->width(), text->sizeHint().width()), text->height());
  }
  PlaceKeyColumns();
}

void InstructionsWindow::PlaceKeyColumns() {
  int right = 0;
  for (const KeyColumn& column : KeyColumns) {
    const int left = right == 0 ? column.DesignedLeft : std::max(column.DesignedLeft, right + KeyColumnGap);
    for (const char* name : column.Labels) {
      if (name == nullptr) continue;
      auto* label = findChild<QLabel*>(QString::fromLatin1(name));
      label->move(left, label->y());
      right = std::max(right, label->geometry().right());
    }
  }
  // A longer sentence widens the window as well.
  for (const QLabel* label : findChildren<QLabel*>()) right = std::max(right, label->geometry().right());
  setFixedSize(std::max(ClientSize.width(), right + RightMargin), ClientSize.height());
}

void InstructionsWindow::showEvent(QShowEvent* event) {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    move(area.width() / 2 - frameGeometry().width() / 2, area.height() / 2 - frameGeometry().height() / 2);
  }
  QDialog::showEvent(event);
}

}  // namespace gemrush
