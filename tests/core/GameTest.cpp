/*
 * Tests Game, which holds the World and carries it between levels. NewGame, PlayLevel and
 * LoadUserLevel lay a level; LevelCompleted and DeathShown report what the host should show;
 * AcknowledgeMessage then acts on it. The fixture's world is a reference to game.State(), so each
 * check reads the game's own state. Lives count down from NewGameLives, with -1 before any game
 * and after game over, and Restart returns to LivesAtLevelStart.
 */
#include "sim/Game.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "play/GameTexts.h"
#include "play/RecordingHost.h"
#include "support/TempLevelFile.h"
#include "world/BuiltinLevels.h"

namespace gemrush {
namespace {

// The same 5 x 3 map with one or two diamonds. Rewriting the file from one to the other shows
// whether Restart reads it again.
constexpr std::string_view OneDiamond = "#####\r\n#Rd #\r\n#####\r\n";
constexpr std::string_view TwoDiamonds = "#####\r\n#Rdd#\r\n#####\r\n";

struct GameFixture : ::testing::Test {
  RecordingHost host;
  Game game;
  // A reference, so it follows every change the game makes to its state.
  World& world = game.State();
};

TEST_F(GameFixture, BeforeTheFirstGameThereAreNoLivesAndThePasswordsAreKnown) {
  EXPECT_EQ(world.Lives, -1);
  EXPECT_EQ(world.LevelPasswords[LastLevel], "Compost");
  EXPECT_FALSE(game.ShownMessage());
}

TEST_F(GameFixture, NewGameLaysLevelOneWithTwoLivesAndClearsAPendingDeath) {
  world.PlayerKilled = true;
  game.NewGame(host);
  EXPECT_EQ(world.Lives, NewGameLives);
  EXPECT_EQ(world.LivesAtLevelStart, NewGameLives);
  EXPECT_EQ(world.CurrentLevel, FirstLevel);
  EXPECT_TRUE(world.LevelReady);
  EXPECT_FALSE(world.PlayerKilled);
}

// Three deaths end a game: 2 -> 1 -> 0 -> -1.
TEST_F(GameFixture, TheThirdDeathIsGameOver) {
  // ShownMessage stays empty after the two DiedPanel deaths; only game over sets it, and OK on it
  // halts.
  game.NewGame(host);
  EXPECT_EQ(game.DeathShown(), DeathOutcome::DiedPanel);
  EXPECT_EQ(world.Lives, 1);
  EXPECT_EQ(game.DeathShown(), DeathOutcome::DiedPanel);
  EXPECT_EQ(world.Lives, 0);
  EXPECT_FALSE(game.ShownMessage());
  EXPECT_EQ(game.DeathShown(), DeathOutcome::GameOver);
  EXPECT_EQ(game.ShownMessage(), Message::GameOver);
  EXPECT_EQ(game.AcknowledgeMessage(host), MessageOutcome::Halted);
}

// Completing a level and pressing OK, by the level completed.
struct CompletionRow {
  const char* Name;
  int Level;  // 0 for a user level
  Message Shown;
  std::string_view Text;
  MessageOutcome Outcome;
  int LevelAfter;
};

// Each row starts a new game, lays its level, and sets Lives to 1 so that carry-over shows. OK
// lays the next built-in level only before the last one, level 8; level 8 and a user level halt.
TEST_F(GameFixture, CompletionShowsItsMessageAndOkAdvancesOnlyFromBuiltInLevelsBeforeTheLast) {
  const CompletionRow rows[] = {
      {"level 3", 3, Message::LevelComplete, "Level Complete", MessageOutcome::NextLevelLaid, 4},
      {"level 7", 7, Message::LevelComplete, "Level Complete", MessageOutcome::NextLevelLaid, 8},
      {"level 8", 8, Message::GameComplete, "Game Complete - Well Done!", MessageOutcome::Halted, 8},
      {"user level", 0, Message::LevelComplete, "Level Complete", MessageOutcome::Halted, 0},
  };
  TempLevelFile file(OneDiamond);
  for (const CompletionRow& row : rows) {
    SCOPED_TRACE(row.Name);
    game.NewGame(host);
    if (row.Level != 0) {
      game.PlayLevel(host, row.Level);
    } else {
      ASSERT_TRUE(game.LoadUserLevel(host, file.Path()));
    }
    world.Lives = 1;
    EXPECT_EQ(game.LevelCompleted(), row.Shown);
    EXPECT_EQ(game.ShownMessage(), row.Shown);
    EXPECT_EQ(MessageText(row.Shown), row.Text);
    EXPECT_EQ(game.AcknowledgeMessage(host), row.Outcome);
    EXPECT_EQ(world.CurrentLevel, row.LevelAfter);
    if (row.Outcome == MessageOutcome::NextLevelLaid) {
      EXPECT_TRUE(world.LevelReady);
      EXPECT_EQ(world.Lives, 1) << "lives carry over";
      EXPECT_EQ(world.LivesAtLevelStart, 1);
    }
  }
}

// Completing level 4 lays level 5 with 1 life. An 'O' is put on the start cell and a death takes
// Lives to 0. Restart gives that life back and lays the map again, equal to the copy taken
// beforehand.
TEST_F(GameFixture, RestartGivesBackTheLivesLostOnTheLevelAndLaysItAfresh) {
  game.NewGame(host);
  game.PlayLevel(host, 4);
  world.Lives = 1;
  game.LevelCompleted();
  ASSERT_EQ(game.AcknowledgeMessage(host), MessageOutcome::NextLevelLaid);
  const World laid = world;
  world.SetCell(world.StartX, world.StartY, 'O');
  game.DeathShown();
  EXPECT_EQ(world.Lives, 0);
  EXPECT_TRUE(game.Restart(host));
  EXPECT_EQ(world.Lives, 1);
  EXPECT_EQ(world.CurrentLevel, 5);
  EXPECT_EQ(world.Map, laid.Map);
}

// The file is rewritten with two diamonds, so a count of 2 shows Restart read it again. Then the
// file is deleted with its TempLevelFile. Restart fails, the host gets one read error, and the map
// and UserLevelFile stay as they were.
TEST_F(GameFixture, RestartOfAUserLevelReadsItsFileAgainOrReportsItGone) {
  auto file = std::make_unique<TempLevelFile>(OneDiamond);
  ASSERT_TRUE(game.LoadUserLevel(host, file->Path()));
  EXPECT_EQ(world.Lives, NewGameLives) << "a load before any game starts one";
  std::ofstream(file->Path(), std::ios::binary | std::ios::trunc) << TwoDiamonds;
  EXPECT_TRUE(game.Restart(host));
  EXPECT_EQ(world.DiamondsLeft, 2);

  const std::string path = file->Path();
  file.reset();
  const World before = world;
  EXPECT_FALSE(game.Restart(host));
  EXPECT_EQ(host.ReadErrors.size(), 1U);
  EXPECT_EQ(world.Map, before.Map);
  EXPECT_EQ(world.UserLevelFile, path);
}

// Only the password of the level asked for opens it, in any letter case. A jump before any game
// starts one with NewGameLives; a jump during a game keeps its lives and records them as
// LivesAtLevelStart.
TEST_F(GameFixture, PasswordsOpenTheirLevelInAnyLetterCaseAndAGameUnderWayKeepsItsLives) {
  EXPECT_FALSE(game.OpensLevel(2, "wrong"));
  EXPECT_FALSE(game.OpensLevel(2, BuiltinLevel(3).Password));
  EXPECT_TRUE(game.OpensLevel(2, "cRATE"));
  game.PlayLevel(host, 2);
  EXPECT_EQ(world.Lives, NewGameLives) << "a jump before any game starts one";
  EXPECT_EQ(world.CurrentLevel, 2);
  world.Lives = 1;
  game.PlayLevel(host, 3);
  EXPECT_EQ(world.Lives, 1);
  EXPECT_EQ(world.LivesAtLevelStart, 1);
}

// Resume clears a step, a queued turn, the scroll offset and a pending death, and puts the player
// back at StartX, StartY.
TEST_F(GameFixture, ResumePutsThePlayerBackAtTheStartWithNoStepOrDeathPending) {
  game.NewGame(host);
  world.PlayerX += 2;
  world.MoveDir = Direction::Left;
  world.NextDir = Direction::Up;
  world.ScrollX = 16;
  world.PlayerKilled = true;
  game.Resume();
  EXPECT_EQ(world.PlayerX, world.StartX);
  EXPECT_EQ(world.PlayerY, world.StartY);
  EXPECT_EQ(world.MoveDir, Direction::None);
  EXPECT_EQ(world.NextDir, Direction::None);
  EXPECT_EQ(world.ScrollX, 0);
  EXPECT_FALSE(world.PlayerKilled);
}

}  // namespace
}  // namespace gemrush
