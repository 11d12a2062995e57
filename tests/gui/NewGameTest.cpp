/*
 * These tests cover New Game: level 1 laid with two lives, the start timer armed while the tick
 * timer waits, and then the start timer's path that arms ticking and polls keys. Further tests
 * follow a held arrow through its sub-step scroll, check that each tick paints the driver's
 * buffer, and choose New Game again in the middle of play.
 */
#include "ViewChecks.h"
#include "WindowFixture.h"
#include "world/BuiltinLevels.h"

using namespace gemrush;

namespace {

using NewGame = WindowFixture;

TEST_F(NewGame, LaysLevelOneWithTwoLivesAndArmsTheStart) {
  Choose("mnuNewGame");
  EXPECT_EQ(World().CurrentLevel, 1);
  EXPECT_EQ(World().Lives, 2);
  EXPECT_TRUE(World().LevelReady);
  EXPECT_EQ(window->windowTitle().toStdString(), LevelTitle(World(), 1));
  EXPECT_TRUE(Driver().Flow().IsGameRunning());
  EXPECT_TRUE(IsActive(StartTimer));
  EXPECT_FALSE(IsActive(TickTimer));
  EXPECT_FALSE(Shown("pnlAbout"));
  // Right after New Game, the view's corner pixel is the view's own colour.
  EXPECT_EQ(Snapshot(View()).pixel(0, 0), View()->Colour().rgb());
  Silence();
}

TEST_F(NewGame, StartTimerArmsTheTickAndPollsTheKeysUntilTheGameStops) {
  StartNewGame();
  Press(Qt::Key_Right);
  bool tickArmed = false;
  bool startDisarmed = false;
  Direction direction = Direction::None;
  // The callback runs inside the polling loop. StopGame both ends the game and ends that loop, so
  // RunStartTimer returns.
  RunStartTimer([&] {
    tickArmed = IsActive(TickTimer);
    startDisarmed = !IsActive(StartTimer);
    direction = World().MoveDir;
    Driver().StopGame();
  });
  EXPECT_TRUE(tickArmed);
  EXPECT_TRUE(startDisarmed);
  EXPECT_EQ(direction, Direction::Right);
  EXPECT_FALSE(Driver().Flow().IsGameRunning());
}

TEST_F(NewGame, HeldArrowScrollsThreeFramesThenSteps) {
  StartNewGame();
  const int startX = World().PlayerX;
  Press(Qt::Key_Right);
  for (int frame = 1; frame <= 3; ++frame) {
    Tick();
    // With Right held, ScrollX goes to -1, -2 and -3 times SubStepPixels over three ticks while
    // PlayerX stays put. The fourth tick moves the player one cell and sets the scroll back to 0.
    EXPECT_EQ(World().ScrollX, -SubStepPixels * frame);
    EXPECT_EQ(World().PlayerX, startX);
  }
  Tick();
  EXPECT_EQ(World().PlayerX, startX + 1);
  EXPECT_EQ(World().ScrollX, 0);
  Release(Qt::Key_Right);
}

TEST_F(NewGame, EveryTickShowsItsFrame) {
  StartNewGame();
  Tick();
  EXPECT_TRUE(ShowsBuffer(Snapshot(View()), Driver().Buffer()));
  EXPECT_EQ(Driver().TicksRun(), 1);
}

// Four ticks complete one step. Choosing New Game then puts the player back at the start and
// leaves the start timer unarmed, with the game still running.
TEST_F(NewGame, AgainWhilePollingRelaysLevelOneWithoutADelay) {
  StartNewGame();
  const int startX = World().PlayerX;
  Press(Qt::Key_Right);
  Tick(4);
  Release(Qt::Key_Right);
  Choose("mnuNewGame");
  EXPECT_EQ(World().PlayerX, startX);
  EXPECT_FALSE(IsActive(StartTimer));
  EXPECT_TRUE(Driver().Flow().IsGameRunning());
}

}  // namespace
