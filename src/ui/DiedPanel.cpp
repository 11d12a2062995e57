/*
 * Builds the died panel from fixed layouts: two yellow count labels and Resume and Restart
 * buttons, whose clicks are passed on as the panel's own signals. Show fills in the counts, makes
 * the panel visible, then gives Resume the focus.
 */
#include "ui/DiedPanel.h"

#include <QLabel>
#include <QPushButton>

#include "play/GameTexts.h"
#include "ui/FormParts.h"
#include "ui/QtText.h"

namespace gemrush {

namespace {

constexpr QSize PanelSize(273, 105);

const LabelLayout DiamondsLeft{"lblDiamonds2", {16, 32, 145, 17}, Colours::Yellow};
const LabelLayout LivesLeft{"lblLives2", {16, 56, 145, 17}, Colours::Yellow};
const ButtonLayout ResumeButton{"cmdTryAgain", {168, 24, 89, 25}, texts::Resume.data()};
const ButtonLayout RestartButton{"cmdRestart", {168, 56, 89, 25}, texts::Restart.data()};

}  // namespace

DiedPanel::DiedPanel(QWidget* parent) : QWidget(parent) {
  StylePanel(this, "pnlDied", PanelSize);
  diamondsLeft_ = MakeLabel(this, DiamondsLeft);
  livesLeft_ = MakeLabel(this, LivesLeft);
  // Resume is kept as a member so that Show can focus it; Restart needs only its connection.
  resumeButton_ = MakeButton(this, ResumeButton);
  QPushButton* restart = MakeButton(this, RestartButton);
  connect(resumeButton_, &QPushButton::clicked, this, &DiedPanel::resumeClicked);
  connect(restart, &QPushButton::clicked, this, &DiedPanel::restartClicked);
}

void DiedPanel::SetCounts(int diamondsLeft, int lives) {
  // Each count goes through the game's wording for it before it reaches its label.
  diamondsLeft_->setText(ToQString(DiamondsLeftText(diamondsLeft, TranslatedGameText)));
  livesLeft_->setText(ToQString(LivesLeftText(lives, TranslatedGameText)));
}

void DiedPanel::Show(int diamondsLeft, int lives) {
  SetCounts(diamondsLeft, lives);
  show();
  resumeButton_->setFocus();
}

}  // namespace gemrush
