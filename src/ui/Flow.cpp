#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <optional>

#include "sim/GameFlow.h"
#include "ui/MainWindow.h"
#include "ui/PanelTexts.h"
#include "ui/QtText.h"
#include "ui/ViewBox.h"
#include "view/Renderer.h"
#include "world/BuiltinLevels.h"
#include "world/PrepareLevel.h"

// What happens between ticks: deaths, completed levels, resuming and new games.

namespace gemrush {

namespace {

// The death animation shows DIE1..DIE6, then the empty cell, one a frame.
constexpr int DeathFrames = AnimationFrames + 1;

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
  ResumeLevelState(world_);
  HidePanels();
  Timer1->start();
}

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
  if (world_.AnimFrame <= DeathFrames) return;

  dieTimer->stop();
  world_.AnimFrame = 1;
  --world_.Lives;
  pnlAbout->hide();
  PlacePanel(pnlDied);
  lblDiamonds2->setText(DiamondsLeftText(world_.DiamondsLeft));
  lblLives2->setText(LivesLeftText(world_.Lives));
  if (world_.Lives < 0) {
    labInfo->setText(ToQString(GameOverText));
    PlacePanel(pnlComplete);
    pnlComplete->show();
    cmdOK2->setFocus();
  } else {
    pnlDied->show();
    cmdTryAgain->setFocus();
  }
}

void TfrmMain::diedTimerTimer() {
  if (!world_.Drawing) DrawView(world_, *this, *sprites_, buffer_, true);
}

void TfrmMain::LevelCompleted() {
  GameRunning = false;
  Timer3->stop();
  labInfo->setText(ToQString(CompletionText(world_)));
  PlacePanel(pnlComplete);
  pnlComplete->show();
  cmdOK2->setFocus();
  diedTimer->start();
}

void TfrmMain::cmdOK2Click() {
  pnlComplete->hide();
  if (labInfo->text() != ToQString(LevelCompleteText) || world_.CurrentLevel <= 0) return;
  ++world_.CurrentLevel;
  if (world_.CurrentLevel > LastLevel) return;
  BuildLevel(world_, *this, world_.CurrentLevel);
  PrepareLevel(world_, *this);
  ResumeLevel();
}

void TfrmMain::cmdTryAgainClick() { ResumeLevel(); }

void TfrmMain::cmdRestartClick() {
  world_.Lives = world_.LivesAtLevelStart;
  if (world_.CurrentLevel != 0) {
    BuildLevel(world_, *this, world_.CurrentLevel);
    PrepareLevel(world_, *this);
  } else {
    // The file is read afresh; one that has gone missing leaves the died panel up.
    const std::string path = world_.UserLevelFile;
    if (!PrepareLevel(world_, *this, path)) return;
  }
  ResumeLevel();
}

void TfrmMain::mnuNewGameClick() {
  HidePanels();
  world_.PlayerKilled = false;
  world_.Lives = NewGameLives;
  BuildLevel(world_, *this, FirstLevel);
  PrepareLevel(world_, *this);
  StartGame();
}

}  // namespace gemrush
