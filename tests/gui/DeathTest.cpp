/*
 * Drives a game through the player's death with WindowFixture helpers. Escape kills within the
 * tick, the animation timer copies frames onto the player's square, and then either the died panel
 * offers Try Again or Restart or, with no lives left, the game ends on the completion panel. Timer
 * handlers such as onDeathAnimationFrame and onHaltedRedraw are called directly, so each step is
 * checked without waiting on real timers. Later tests check that New Game and Exit during the
 * animation stop it, and that closing the window inside the polling loop runs no ticks.
 */
#include <QEventLoop>

#include "ViewChecks.h"
#include "WindowFixture.h"
#include "play/TimerIntervals.h"
#include "world/BuiltinLevels.h"

using namespace gemrush;

namespace {

using Death = WindowFixture;

TEST_F(Death, EscapeKillsInTheSameTickAndStartsTheAnimation) {
  StartNewGame();
  DieByEscape();
  EXPECT_FALSE(Driver().Flow().IsGameRunning());
  // Dying swaps the tick timer for the animation and halted-redraw timers in the same step.
  EXPECT_FALSE(IsActive(TickTimer));
  EXPECT_TRUE(IsActive(DeathAnimationTimer));
  EXPECT_TRUE(IsActive(HaltedRedrawTimer));
  EXPECT_EQ(Driver().Cues().LastStarted(), Cue::Die);
}

TEST_F(Death, AnimationCopiesSevenFramesOntoThePlayersSquare) {
  StartNewGame();
  DieByEscape();
  Silence();
  ExpectDeathFramesOnThePlayersSquare(1);
  EXPECT_FALSE(IsActive(DeathAnimationTimer));
  // After its seven frames the animation timer is stopped and AnimFrame reads 1.
  EXPECT_EQ(World().AnimFrame, 1);
}

TEST_F(Death, HaltedRedrawLeavesThePlayerOut) {
  StartNewGame();
  DieByEscape();
  Silence();
  Driver().onHaltedRedraw();
  EXPECT_TRUE(ShowsBuffer(Snapshot(View()), Driver().Buffer()));
  // The player's square shows the Space sprite, so the halted redraw does not draw the player back
  // over the animation.
  EXPECT_TRUE(ShowsSprite(Snapshot(View()), Driver().Sprites()[SpriteId::Space], PlayerScreenX, PlayerScreenY));
}

// One death's expected outcome: lives left after it, the text of lblLives2, and whether the died
// panel, rather than the completion panel, comes up.
struct DeathRow {
  int LivesAfter;
  const char* LivesLabel;
  bool DiedPanel;
};

TEST_F(Death, TwoDeathsShowTheDiedPanelAndTheThirdEndsTheGame) {
  // From the two lives a new game starts with, the first death leaves 1 and shows "Lives Left: 1".
  // The second leaves 0 with an empty label but still shows the died panel, and the third leaves
  // -1 and shows the completion panel instead.
  const DeathRow rows[] = {{1, "Lives Left: 1", true}, {0, "", true}, {-1, "", false}};
  StartNewGame();
  for (const DeathRow& row : rows) {
    SCOPED_TRACE(row.LivesAfter);
    DieByEscape();
    RunDeathAnimation();
    EXPECT_EQ(World().Lives, row.LivesAfter);
    EXPECT_EQ(Text("lblLives2"), row.LivesLabel);
    EXPECT_EQ(Text("lblDiamonds2"), QStringLiteral("Diamonds Left: %1").arg(World().DiamondsLeft));
    EXPECT_EQ(Shown("pnlDied"), row.DiedPanel);
    EXPECT_EQ(Shown("pnlComplete"), !row.DiedPanel);
    // Only a death that shows the died panel has a Try Again to press; the third death ends the
    // loop with the game over.
    if (row.DiedPanel) {
      EXPECT_EQ(Find("pnlDied")->pos(), QPoint(152, 60));
      Click("pnlDied", "cmdTryAgain");
      Silence();
    }
  }
  // The game ends on the completion panel reading Game Over, with halted redraws still running.
  EXPECT_EQ(Text("labInfo"), "Game Over");
  EXPECT_EQ(Find("pnlComplete")->pos(), QPoint(196, 68));
  EXPECT_TRUE(IsActive(HaltedRedrawTimer));
}

TEST_F(Death, ResumePutsThePlayerBackAtTheStartOfTheLevelAsItStands) {
  StartNewGame();
  const int startX = World().StartX;
  Press(Qt::Key_Right);
  // Four ticks of Right move the player off the start square, so the return to StartX after Try
  // Again can be seen.
  Tick(4);
  Release(Qt::Key_Right);
  const int diamondsLeft = World().DiamondsLeft;
  DieByEscape();
  RunDeathAnimation();
  Click("pnlDied", "cmdTryAgain");
  // Try Again clears PlayerKilled and keeps the diamond count as it stood at death, then waits on
  // the start timer.
  EXPECT_EQ(World().PlayerX, startX);
  EXPECT_FALSE(World().PlayerKilled);
  EXPECT_EQ(World().DiamondsLeft, diamondsLeft);
  EXPECT_FALSE(Shown("pnlDied"));
  EXPECT_TRUE(IsActive(StartTimer));

  // Play resumed this way runs on the ticks alone: no polling loop.
  Driver().onStartDelayElapsed();
  EXPECT_TRUE(IsActive(TickTimer));
  EXPECT_FALSE(IsActive(StartTimer));
  EXPECT_FALSE(IsActive(DeathAnimationTimer));
  EXPECT_FALSE(IsActive(HaltedRedrawTimer));
  Silence();
}

TEST_F(Death, RestartLaysTheLevelAfreshWithTheLivesItBeganWith) {
  StartNewGame();
  for (int death = 0; death < 2; ++death) {
    DieByEscape();
    RunDeathAnimation();
    // Only the first death is continued; the second leaves the died panel up for Restart.
    if (death == 0) Click("pnlDied", "cmdTryAgain");
    Silence();
  }
  ASSERT_EQ(World().Lives, 0);
  Click("pnlDied", "cmdRestart");
  // Restart brings back the lives and the level a new game starts with: 2 and level 1.
  EXPECT_EQ(World().Lives, 2);
  EXPECT_EQ(World().CurrentLevel, 1);
  EXPECT_EQ(window->windowTitle().toStdString(), LevelTitle(World(), 1));
  EXPECT_FALSE(Shown("pnlDied"));
  EXPECT_TRUE(IsActive(StartTimer));
  Silence();
}

TEST_F(Death, NewGameDuringTheAnimationAbandonsIt) {
  StartNewGame();
  DieByEscape();
  Driver().onDeathAnimationFrame();
  Choose("mnuNewGame");
  bool animationStopped = false;
  // The callback records whether the animation timer was stopped by the time the new game's start
  // timer ran, then stops the game.
  RunStartTimer([&] {
    animationStopped = !IsActive(DeathAnimationTimer);
    Driver().StopGame();
  });
  EXPECT_TRUE(animationStopped);
  EXPECT_FALSE(Shown("pnlDied"));
  EXPECT_EQ(World().Lives, 2);
}

// Runs the event loop long enough for any armed timer to have fired.
void DispatchFor(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

// One and a half halted-redraw intervals, so a halted redraw armed at dispatch time would fire
// within it.
constexpr int LongerThanAnyTimer = 3 * HaltedRedrawInterval / 2;

TEST_F(Death, ExitDuringTheAnimationStopsEveryTimerBeforeClosing) {
  StartNewGame();
  DieByEscape();
  Driver().onDeathAnimationFrame();
  const int frame = World().AnimFrame;
  Choose("mnuExit");
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(Driver().Flow().IsGameRunning());
  for (const char* timer : AllTimers) EXPECT_FALSE(IsActive(timer)) << timer;
  // Letting the event loop run past that span and finding AnimFrame unchanged shows that no
  // animation frame fired after Exit.
  DispatchFor(LongerThanAnyTimer);
  EXPECT_EQ(World().AnimFrame, frame);
  window.reset();
}

TEST_F(Death, ClosingInsideThePollingLoopEndsIt) {
  StartNewGame();
  RunStartTimer([&] { window->close(); });
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(IsActive(TickTimer));
  DispatchFor(LongerThanAnyTimer);
  // No tick ran even after timers were given time to fire, so the close ended the polling loop
  // before play could go on.
  EXPECT_EQ(Driver().TicksRun(), 0);
  window.reset();
}

}  // namespace
