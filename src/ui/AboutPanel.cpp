/*
 * Builds the about panel from fixed layouts and fills its two counts on demand. The constructor
 * makes every label and the OK button once; Show only rewrites the diamond and life counts before
 * showing, and OK hides the panel so the same one is reused.
 */
#include "ui/AboutPanel.h"

#include <QLabel>
#include <QPushButton>
#include <array>

#include "play/GameTexts.h"
#include "ui/ClickableLabel.h"
#include "ui/FormParts.h"
#include "ui/QtText.h"

namespace gemrush {

namespace {

constexpr QSize PanelSize(265, 257);

using Colours::Silver;
using Colours::White;
using Colours::Yellow;

const std::array<LabelLayout, 3> Texts = {{
    {"Label1", {0, 16, 265, 13}, White, GameName.data(), Bold, PartFontPixels, Qt::AlignHCenter},
    {"Label4", {11, 56, 246, 17}, Yellow, texts::Credits[0].data(), Plain, PartFontPixels, Qt::AlignHCenter},
    {"Label5", {11, 72, 246, 17}, Yellow, texts::Credits[1].data(), Plain, PartFontPixels, Qt::AlignHCenter},
}};
// Left empty here; the constructor fills in the version once.
const LabelLayout Version{"Label2", {0, 32, 265, 17}, White, "", Plain, PartFontPixels, Qt::AlignHCenter};

// Made clickable in the constructor, not through MakeLabel.
const LabelLayout HomePage{"Label3",   {16, 96, 233, 17}, Silver,          texts::HomePageAddress.data(),
                           Underlined, PartFontPixels,    Qt::AlignHCenter};
// Empty until Show fills them.
const LabelLayout DiamondsLeft{"lblDiamonds", {11, 120, 246, 17}, Yellow, "", Plain, PartFontPixels, Qt::AlignHCenter};
const LabelLayout LivesLeft{"lblLives", {11, 136, 246, 17}, Yellow, "", Plain, PartFontPixels, Qt::AlignHCenter};
const ButtonLayout OkButton{"cmdClose", {104, 224, 57, 25}, texts::Ok.data()};

}  // namespace

AboutPanel::AboutPanel(QWidget* parent) : QWidget(parent) {
  StylePanel(this, "pnlAbout", PanelSize);
  for (const LabelLayout& layout : Texts) MakeLabel(this, layout);
  MakeLabel(this, Version)->setText(ToQString(VersionText(GEMRUSH_DISPLAY_VERSION, TranslatedGameText)));
  auto* homePage = new ClickableLabel(this);
  StyleLabel(homePage, HomePage);
  homePage->setCursor(Qt::PointingHandCursor);
  // The panel opens nothing itself; the click is only passed on as homePageClicked.
  connect(homePage, &ClickableLabel::clicked, this, &AboutPanel::homePageClicked);
  diamondsLeft_ = MakeLabel(this, DiamondsLeft);
  livesLeft_ = MakeLabel(this, LivesLeft);
  okButton_ = MakeButton(this, OkButton);
  // Hiding, not closing, keeps the widgets for the next Show.
  connect(okButton_, &QPushButton::clicked, this, &QWidget::hide);
}

void AboutPanel::Show(int diamondsLeft, int lives) {
  diamondsLeft_->setText(ToQString(DiamondsLeftText(diamondsLeft, TranslatedGameText)));
  livesLeft_->setText(ToQString(LivesLeftText(lives, TranslatedGameText)));
  show();
  // Focus is given after show() so it lands on a visible button.
  okButton_->setFocus();
}

}  // namespace gemrush
