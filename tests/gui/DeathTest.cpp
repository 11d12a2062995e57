#include <QEventLoop>

#include "ViewChecks.h"
#include "WindowFixture.h"
#include "sim/Controls.h"
#include "ui/ViewBox.h"
#include "world/BuiltinLevels.h"

using namespace gemrush;

namespace {

using Death = WindowFixture;

TEST_F(Death, EscapeKillsInTheSameTickAndStartsTheAnimation) {
  StartNewGame();
  DieByEscape();
  EXPECT_FALSE(window->IsGameRunning());
  EXPECT_FALSE(window->Timer3->isActive());
  EXPECT_TRUE(window->dieTimer->isActive());
  EXPECT_TRUE(window->diedTimer->isActive());
  EXPECT_EQ(window->Cues().LastStarted(), Cue::Die);
}

TEST_F(Death, AnimationCopiesSevenFramesOntoThePlayersSquare) {
  StartNewGame();
  DieByEscape();
  Silence();
  for (int frame = 1; frame <= AnimationFrames + 1; ++frame) {
    SCOPED_TRACE(frame);
    window->dieTimerTimer();
    const SpriteId expected = frame <= AnimationFrames ? AnimationSprite(SpriteId::Die1, frame) : SpriteId::Space;
    EXPECT_TRUE(ShowsSprite(Snapshot(window->picView), window->Sprites()[expected], PlayerScreenX, PlayerScreenY));
  }
  EXPECT_FALSE(window->dieTimer->isActive());
  EXPECT_EQ(World().AnimFrame, 1);
}

TEST_F(Death, HaltedRedrawLeavesThePlayerOut) {
  StartNewGame();
  DieByEscape();
  Silence();
  window->diedTimerTimer();
  EXPECT_TRUE(ShowsBuffer(Snapshot(window->picView), window->Buffer()));
  EXPECT_TRUE(ShowsSprite(Snapshot(window->picView), window->Sprites()[SpriteId::Space], PlayerScreenX, PlayerScreenY));
}

struct DeathRow {
  int LivesAfter;
  const char* LivesLabel;
  bool DiedPanel;
};

TEST_F(Death, TwoDeathsShowTheDiedPanelAndTheThirdEndsTheGame) {
  const DeathRow rows[] = {{1, "Lives Left: 1", true}, {0, "", true}, {-1, "", false}};
  StartNewGame();
  for (const DeathRow& row : rows) {
    SCOPED_TRACE(row.LivesAfter);
    DieByEscape();
    RunDeathAnimation();
    EXPECT_EQ(World().Lives, row.LivesAfter);
    EXPECT_EQ(window->lblLives2->text(), row.LivesLabel);
    EXPECT_EQ(window->lblDiamonds2->text(), QStringLiteral("Diamonds Left: %1").arg(World().DiamondsLeft));
    EXPECT_EQ(Shown(window->pnlDied), row.DiedPanel);
    EXPECT_EQ(Shown(window->pnlComplete), !row.DiedPanel);
    if (row.DiedPanel) {
      EXPECT_EQ(window->pnlDied->pos(), QPoint(152, 60));
      window->cmdTryAgainClick();
      Silence();
    }
  }
  EXPECT_EQ(window->labInfo->text(), "Game Over");
  EXPECT_EQ(window->pnlComplete->pos(), QPoint(196, 68));
  EXPECT_TRUE(window->diedTimer->isActive());
}

TEST_F(Death, ResumePutsThePlayerBackAtTheStartOfTheLevelAsItStands) {
  StartNewGame();
  const int startX = World().StartX;
  Press(Qt::Key_Right);
  Tick(4);
  Release(Qt::Key_Right);
  const int diamondsLeft = World().DiamondsLeft;
  DieByEscape();
  RunDeathAnimation();
  window->cmdTryAgainClick();
  EXPECT_EQ(World().PlayerX, startX);
  EXPECT_FALSE(World().PlayerKilled);
  EXPECT_EQ(World().DiamondsLeft, diamondsLeft);
  EXPECT_FALSE(Shown(window->pnlDied));
  EXPECT_TRUE(window->Timer1->isActive());

  // Play resumed this way runs on the ticks alone: no polling loop.
  window->Timer1Timer();
  EXPECT_TRUE(window->Timer3->isActive());
  EXPECT_FALSE(window->Timer1->isActive());
  EXPECT_FALSE(window->dieTimer->isActive());
  EXPECT_FALSE(window->diedTimer->isActive());
  Silence();
}

TEST_F(Death, RestartLaysTheLevelAfreshWithTheLivesItBeganWith) {
  StartNewGame();
  for (int death = 0; death < 2; ++death) {
    DieByEscape();
    RunDeathAnimation();
    if (death == 0) window->cmdTryAgainClick();
    Silence();
  }
  ASSERT_EQ(World().Lives, 0);
  window->cmdRestartClick();
  EXPECT_EQ(World().Lives, 2);
  EXPECT_EQ(World().CurrentLevel, 1);
  EXPECT_EQ(window->windowTitle().toStdString(), LevelTitle(World(), 1));
  EXPECT_FALSE(Shown(window->pnlDied));
  EXPECT_TRUE(window->Timer1->isActive());
  Silence();
}

TEST_F(Death, NewGameDuringTheAnimationAbandonsIt) {
  StartNewGame();
  DieByEscape();
  window->dieTimerTimer();
  window->mnuNewGameClick();
  bool animationStopped = false;
  RunStartTimer([&] {
    animationStopped = !window->dieTimer->isActive();
    window->StopGame();
  });
  EXPECT_TRUE(animationStopped);
  EXPECT_FALSE(Shown(window->pnlDied));
  EXPECT_EQ(World().Lives, 2);
}

// Runs the event loop long enough for any armed timer to have fired.
void DispatchFor(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

constexpr int LongerThanAnyTimer = 3 * HaltedRedrawInterval / 2;

TEST_F(Death, ExitDuringTheAnimationStopsEveryTimerBeforeClosing) {
  StartNewGame();
  DieByEscape();
  window->dieTimerTimer();
  const int frame = World().AnimFrame;
  window->mnuExitClick();
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(window->IsGameRunning());
  for (QTimer* timer : {window->Timer1, window->Timer3, window->dieTimer, window->diedTimer}) {
    EXPECT_FALSE(timer->isActive()) << timer->objectName().toStdString();
  }
  DispatchFor(LongerThanAnyTimer);
  EXPECT_EQ(World().AnimFrame, frame);
  window.reset();
}

TEST_F(Death, ClosingInsideThePollingLoopEndsIt) {
  StartNewGame();
  RunStartTimer([&] { window->close(); });
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(window->Timer3->isActive());
  DispatchFor(LongerThanAnyTimer);
  EXPECT_EQ(window->TicksRun(), 0);
  window.reset();
}

}  // namespace
