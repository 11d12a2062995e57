/*
 * Moves TfrmMain between play and its panels through its timers: Timer3 ticks, dieTimer steps the
 * death animation, diedTimer redraws the halted view, and Timer1 is started to resume. A death or
 * a completed level ends at a panel whose button asks game_ whether play goes on.
 */
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <optional>

#include "sim/GameFlow.h"
#include "ui/MainWindow.h"
#include "ui/PanelTexts.h"
#include "ui/QtText.h"
#include "ui/ViewBox.h"
#include "sim/Contacts.h"

// What happens between ticks: deaths, completed levels, resuming and new games.

namespace gemrush {

namespace {

// The death animation shows DIE1..DIE6, then the empty cell, one a frame.
constexpr int DeathFrames = AnimationFrames + 1;

// Frames 1 to AnimationFrames map to the Die1 animation, frame DeathFrames to the empty cell, and
// any other frame (0, say) to nothing.
std::optional<SpriteId> DeathFrameSprite(int frame) {
  if (frame >= 1 && frame <= AnimationFrames) return AnimationSprite(SpriteId::Die1, frame);
  if (frame == DeathFrames) return SpriteId::Space;
  return std::nullopt;
}

}  // namespace

void TfrmMain::StopGame() {
  GameRunning = false;
  Timer3->stop();
  Timer1->stop();
  dieTimer->stop();
  diedTimer->stop();
}

void TfrmMain::ResumeLevel() {
  game_.Resume();
  HidePanels();
  Timer1->start();
}

// Ticking stops, but diedTimer keeps redrawing the halted view under the death animation.
void TfrmMain::PlayerDied() {
  GameRunning = false;
  Timer3->stop();
  dieTimer->start();
  diedTimer->start();
}

void TfrmMain::dieTimerTimer() {
  if (const auto frame = DeathFrameSprite(world_.AnimFrame)) {
    picView->CopySprite((*sprites_)[*frame], PlayerScreenX, PlayerScreenY);
  }
  ++world_.AnimFrame;
  // AnimFrame is raised after each draw, so the last pass draws the empty cell and then resets
  // AnimFrame to 1.
  if (world_.AnimFrame <= DeathFrames) return;

  dieTimer->stop();
  world_.AnimFrame = 1;
  const DeathOutcome outcome = game_.DeathShown();
  pnlAbout->hide();
  PlacePanel(pnlDied);
  lblDiamonds2->setText(DiamondsLeftText(world_.DiamondsLeft));
  lblLives2->setText(LivesLeftText(world_.Lives));
  if (outcome == DeathOutcome::GameOver) {
    labInfo->setText(ToQString(MessageText(Message::GameOver)));
    PlacePanel(pnlComplete);
    pnlComplete->show();
    cmdOK2->setFocus();
  } else {
    pnlDied->show();
    cmdTryAgain->setFocus();
  }
}

void TfrmMain::diedTimerTimer() {
  if (!world_.Drawing) Redraw(world_, *this, FrameKind::WithoutPlayer);
}

void TfrmMain::LevelCompleted() {
  GameRunning = false;
  Timer3->stop();
  labInfo->setText(ToQString(MessageText(game_.LevelCompleted())));
  PlacePanel(pnlComplete);
  pnlComplete->show();
  cmdOK2->setFocus();
  diedTimer->start();
}

void TfrmMain::cmdOK2Click() {
  pnlComplete->hide();
  // Only a newly laid next level resumes play; otherwise the panel just closes.
  if (game_.AcknowledgeMessage(*this) == MessageOutcome::NextLevelLaid) ResumeLevel();
}

void TfrmMain::cmdTryAgainClick() { ResumeLevel(); }

void TfrmMain::cmdRestartClick() {
  // A user level's file that has gone missing leaves the died panel up.
  if (game_.Restart(*this)) ResumeLevel();
}

void TfrmMain::mnuNewGameClick() {
  HidePanels();
  game_.NewGame(*this);
  StartGame();
}

}  // namespace gemrush
