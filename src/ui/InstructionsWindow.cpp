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

namespace gemrush {

namespace {

constexpr QSize ClientSize(437, 393);
constexpr int HeadingPixels = 13;

using Colours::Aqua;
using Colours::White;
using Colours::Yellow;

const std::array<LabelLayout, 23> InstructionLabels = {{
    {"Label1", {16, 8, 66, 16}, Aqua, QT_TRANSLATE_NOOP("GameTexts", "Objectives"), Bold, HeadingPixels},
    {"Label2", {16, 40, 132, 14}, Aqua, QT_TRANSLATE_NOOP("GameTexts", "1.  Collect the diamonds"), Bold},
    {"Label3",
     {32, 56, 383, 14},
     White,
     QT_TRANSLATE_NOOP("GameTexts", "You will progress to the next level when you have collected all of the diamonds")},
    {"Label4",
     {32, 72, 300, 14},
     White,
     QT_TRANSLATE_NOOP("GameTexts", "(Including the ones that are locked in safes and behind bars)"),
     Italic},
    {"Label5", {16, 96, 78, 14}, Aqua, QT_TRANSLATE_NOOP("GameTexts", "2.  Get the key"), Bold},
    {"Label6",
     {32, 112, 265, 14},
     White,
     QT_TRANSLATE_NOOP("GameTexts", "The key opens the safes revealing the diamonds inside")},
    {"Label7", {16, 136, 135, 14}, Aqua, QT_TRANSLATE_NOOP("GameTexts", "3.  Watch out for nasties!"), Bold},
    {"Label8",
     {32, 152, 343, 14},
     White,
     QT_TRANSLATE_NOOP("GameTexts", "Don't get hit by a skull, walk into a bomb or let a rock drop on your head")},
    {"Label9", {32, 168, 160, 14}, White, QT_TRANSLATE_NOOP("GameTexts", "Skulls free diamonds behind bars")},
    {"Label10", {16, 192, 157, 14}, Aqua, QT_TRANSLATE_NOOP("GameTexts", "4.  Remember the password"), Bold},
    {"Label11",
     {32, 208, 300, 14},
     White,
     QT_TRANSLATE_NOOP("GameTexts", "The password for the current level is displayed on the title bar")},
    {"Label12",
     {32, 224, 370, 14},
     White,
     QT_TRANSLATE_NOOP("GameTexts", "You can skip to a later level (File - Jump To Level) if you know the password")},
    {"Label13", {16, 256, 30, 16}, Aqua, QT_TRANSLATE_NOOP("GameTexts", "Keys"), Bold, HeadingPixels},
    {"Label14", {24, 280, 85, 14}, Yellow, QT_TRANSLATE_NOOP("GameTexts", "Z or Left Arrow"), Bold},
    {"Label19", {128, 280, 48, 14}, White, QT_TRANSLATE_NOOP("GameTexts", "Move Left")},
    {"Label15", {24, 296, 91, 14}, Yellow, QT_TRANSLATE_NOOP("GameTexts", "X or Right Arrow"), Bold},
    {"Label20", {128, 296, 53, 14}, White, QT_TRANSLATE_NOOP("GameTexts", "Move Right")},
    {"Label16", {24, 312, 73, 14}, Yellow, QT_TRANSLATE_NOOP("GameTexts", ": or Up Arrow"), Bold},
    {"Label21", {128, 312, 42, 14}, White, QT_TRANSLATE_NOOP("GameTexts", "Move Up")},
    {"Label17", {216, 280, 93, 14}, Yellow, QT_TRANSLATE_NOOP("GameTexts", "> or Down Arrow"), Bold},
    {"Label22", {328, 280, 58, 14}, White, QT_TRANSLATE_NOOP("GameTexts", "Move Down")},
    {"Label18", {216, 296, 42, 14}, Yellow, QT_TRANSLATE_NOOP("GameTexts", "ESCAPE"), Bold},
    {"Label23", {328, 296, 15, 14}, White, QT_TRANSLATE_NOOP("GameTexts", "Die")},
}};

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
  setWindowTitle(tr("Instructions"));
  setFont(PixelFont(FormFontName, FormFontPixels));
  setFixedSize(ClientSize);
  FillWith(this, Colours::Black);
  for (const LabelLayout& layout : InstructionLabels) MakeLabel(this, layout);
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
