#include "ViewChecks.h"
#include "WindowFixture.h"
#include "sim/Controls.h"
#include "ui/ViewBox.h"
#include "world/BuiltinLevels.h"

using namespace gemrush;

namespace {

using NewGame = WindowFixture;

TEST_F(NewGame, LaysLevelOneWithTwoLivesAndArmsTheStart) {
  window->mnuNewGameClick();
  EXPECT_EQ(World().CurrentLevel, 1);
  EXPECT_EQ(World().Lives, 2);
  EXPECT_TRUE(World().LevelReady);
  EXPECT_EQ(window->windowTitle().toStdString(), LevelTitle(World(), 1));
  EXPECT_TRUE(window->IsGameRunning());
  EXPECT_TRUE(window->Timer1->isActive());
  EXPECT_FALSE(window->Timer3->isActive());
  EXPECT_FALSE(Shown(window->pnlAbout));
  EXPECT_EQ(Snapshot(window->picView).pixel(0, 0), window->picView->Colour().rgb());
  Silence();
}

TEST_F(NewGame, StartTimerArmsTheTickAndPollsTheKeysUntilTheGameStops) {
  StartNewGame();
  Press(Qt::Key_Right);
  bool tickArmed = false;
  bool startDisarmed = false;
  Direction direction = Direction::None;
  RunStartTimer([&] {
    tickArmed = window->Timer3->isActive();
    startDisarmed = !window->Timer1->isActive();
    direction = World().MoveDir;
    window->StopGame();
  });
  EXPECT_TRUE(tickArmed);
  EXPECT_TRUE(startDisarmed);
  EXPECT_EQ(direction, Direction::Right);
  EXPECT_FALSE(window->IsGameRunning());
}

TEST_F(NewGame, HeldArrowScrollsThreeFramesThenSteps) {
  StartNewGame();
  const int startX = World().PlayerX;
  Press(Qt::Key_Right);
  for (int frame = 1; frame <= 3; ++frame) {
    Tick();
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
  EXPECT_TRUE(ShowsBuffer(Snapshot(window->picView), window->Buffer()));
  EXPECT_EQ(window->TicksRun(), 1);
}

TEST_F(NewGame, AgainWhilePollingRelaysLevelOneWithoutADelay) {
  StartNewGame();
  const int startX = World().PlayerX;
  Press(Qt::Key_Right);
  Tick(4);
  Release(Qt::Key_Right);
  window->mnuNewGameClick();
  EXPECT_EQ(World().PlayerX, startX);
  EXPECT_FALSE(window->Timer1->isActive());
  EXPECT_TRUE(window->IsGameRunning());
}

}  // namespace
