/*
 * Tests the player's movement over a MapFixture: a single step, pushing rocks, rocks landing
 * during a step, the edge of the level area, transporters, keys, skulls and Escape. A step takes
 * four ticks. The first three only advance ScrollX, and the fourth moves the player and acts on
 * the cell entered. The fixture lays its rows from cell (6, 6), so an R in column 2 of the second
 * row sits at (8, 7).
 */
#include "sim/PlayerMove.h"

#include <gtest/gtest.h>

#include "support/MapFixture.h"
#include "world/CellCodes.h"

namespace gemrush {
namespace {

TEST(PlayerMove, OneKeyPressScrollsThreeTimesThenStepsAndCollects) {
  // R is at (8, 7) and the diamond at (7, 7), one cell to its left.
  MapFixture fixture({"#####", "#dR #", "#####"});
  World& world = fixture.World;
  const int scrolls[] = {16, 32, 48};
  // Each of the first three ticks adds 16 to ScrollX while PlayerX stays at 8. Left is pressed on
  // each of these ticks.
  for (int scroll : scrolls) {
    fixture.Tick("L");
    EXPECT_EQ(world.ScrollX, scroll);
    EXPECT_EQ(world.PlayerX, 8);
  }
  // The fourth tick runs with no key held, and the step already begun still completes, resetting
  // the scroll and moving R.
  fixture.Tick();
  EXPECT_EQ(world.ScrollX, 0);
  EXPECT_EQ(world.PlayerX, 7);
  EXPECT_EQ(world.Cell(7, 7), 'R');
  EXPECT_EQ(world.Cell(8, 7), ' ');
  EXPECT_EQ(world.DiamondsLeft, 0);
  EXPECT_EQ(fixture.CueCount(Cue::Diamond), 1);
  EXPECT_EQ(fixture.Host.Completions, 1) << "the last diamond completes the level within the tick";
  EXPECT_EQ(fixture.CueCount(Cue::End), 1);
  // LastDir keeps the direction of the step, while the completion resets Facing.
  EXPECT_EQ(world.LastDir, Direction::Left);
  EXPECT_EQ(world.Facing, Direction::Right) << "LevelComplete faces the player right";
}

TEST(PlayerMove, HeldKeyWalksWithoutPauseAndWalkFrameRunsOn) {
  MapFixture fixture({"R    d"});
  World& world = fixture.World;
  std::vector<int> frames;
  // R starts at x 6, and eight ticks of holding Right make two full steps, ending at x 8.
  for (int tick = 0; tick < 8; ++tick) {
    fixture.Tick("R");
    frames.push_back(world.WalkFrame);
  }
  EXPECT_EQ(world.PlayerX, 8);
  // The second step's frames carry on from where the first step left off instead of restarting,
  // and the count wraps back to 1.
  EXPECT_EQ(frames, (std::vector<int>{2, 3, 4, 4, 5, 6, 1, 1}));
}

TEST(PlayerMove, PushesARockLeftWhenTheCellBeyondStaysFree) {
  // R is at (11, 6) with a rock at (10, 6) and free cells to its left.
  MapFixture fixture({"#   OR#", "#######"});
  fixture.Ticks(4, "L");
  // The rock and the player both move one cell left.
  EXPECT_EQ(fixture.Row(6), "#  OR #");
  EXPECT_EQ(fixture.World.PlayerX, 10);
}

TEST(PlayerMove, RockArrivingAtTheEndOfASideStepBouncesThePlayerBack) {
  // Earth beyond the cell: the rock cannot be pushed on.
  MapFixture fixture({"   ", "e R", "###"}, MapStart::Playing);
  World& world = fixture.World;
  world.SetCell(7, 3, 'O');  // lands in (7, 7) during the fourth tick's rock pass
  // The player at (8, 7) steps left toward (7, 7). With earth at (6, 7), the rock that lands there
  // cannot be pushed on, so the player is put back.
  fixture.Ticks(4, "L");
  EXPECT_EQ(world.PlayerX, 8);
  EXPECT_FALSE(world.PlayerKilled);
  EXPECT_FALSE(world.DiedUnderRock);
  // The landed rock stays at (7, 7) as either '*' or '&', and the player is unharmed at (8, 7).
  EXPECT_TRUE(world.Cell(7, 7) == '*' || world.Cell(7, 7) == '&');
  EXPECT_EQ(world.Cell(8, 7), 'R');
}

TEST(PlayerMove, RockArrivingAtTheEndOfAStepUpCrushesAndIsRestoredAtDeath) {
  // R stands at (6, 9) above a wall, and the rock at (6, 4) falls into (6, 8), the cell the player
  // is stepping up into.
  MapFixture fixture({" ", " ", " ", "R", "#"}, MapStart::Playing);
  World& world = fixture.World;
  world.SetCell(6, 4, 'O');
  fixture.Ticks(4, "U");
  EXPECT_TRUE(world.PlayerKilled);
  EXPECT_TRUE(world.DiedUnderRock);
  // The player counts as having reached (6, 8), and the R drawn there covers the rock until the
  // death is carried out.
  EXPECT_EQ(world.PlayerY, 8);
  EXPECT_EQ(world.Cell(6, 8), 'R');
  EXPECT_EQ(fixture.Host.Deaths, 0) << "carried out by the next tick's redraw";
  fixture.Tick();
  EXPECT_EQ(fixture.Host.Deaths, 1);
  // Once the death is handled, the rock is put back in the cell where the player died.
  EXPECT_EQ(world.Cell(6, 8), 'O');
  EXPECT_FALSE(world.DiedUnderRock);
}

TEST(PlayerMove, StepIsAbandonedWhenItsCellFillsDuringASubStep) {
  // R is at (7, 7). The rock at (6, 5) falls into (6, 7), the cell being stepped into, and the
  // wall at (5, 7) blocks any push.
  MapFixture fixture({"   ", " R ", "###"}, MapStart::Playing);
  World& world = fixture.World;
  world.SetCell(6, 5, 'O');  // falls into (6, 7) during the second tick
  world.SetCell(5, 7, '#');  // so it cannot be pushed
  fixture.Ticks(2, "L");
  EXPECT_EQ(world.MoveDir, Direction::None);
  EXPECT_EQ(world.ScrollX, 0);
  // Two of the four sub-steps ran before the step was dropped.
  EXPECT_EQ(world.MoveProgress, 32) << "kept until the controls next find the player standing";
  EXPECT_EQ(world.PlayerX, 7);
}

TEST(PlayerMove, StepOffTheLevelAreaIsClampedBack) {
  // R is at (6, 6) on the top row, so stepping up would leave the level area.
  MapFixture fixture({"R "});
  fixture.Ticks(4, "U");
  EXPECT_EQ(fixture.World.PlayerX, 6);
  EXPECT_EQ(fixture.World.PlayerY, 6);
  EXPECT_EQ(fixture.World.Cell(6, 6), 'R');
}

TEST(PlayerMove, TransporterWithoutDestinationLeadsToTheMarginThenIsClampedOntoSixSix) {
  // R at (8, 8) steps up onto transporter 1 at (8, 7).
  MapFixture fixture({"d  ", "  1", "  R"});
  World& world = fixture.World;
  fixture.Ticks(4, "U");
  // The player lands in the margin at (5, 5), and the start moves there too.
  EXPECT_EQ(world.PlayerX, 5);
  EXPECT_EQ(world.PlayerY, 5);
  EXPECT_EQ(world.StartX, 5);
  EXPECT_EQ(world.StartY, 5);
  EXPECT_EQ(world.Cell(8, 7), ' ') << "each transporter carries once";
  EXPECT_EQ(fixture.CueCount(Cue::Transport), 1);
  // Moving on from the margin clamps the player back onto (6, 6), where the diamond is collected.
  fixture.Ticks(4, "R");
  EXPECT_EQ(world.PlayerX, 6);
  EXPECT_EQ(world.PlayerY, 6);
  EXPECT_EQ(fixture.CueCount(Cue::Diamond), 1) << "the cell clamped onto takes effect";
}

TEST(PlayerMove, TransporterCarriesToItsDestinationAndMovesTheStart) {
  // Stepping right from (6, 6) onto transporter 2 at (7, 6) carries the player to B at (11, 6).
  MapFixture fixture({"R2   B"});
  fixture.Ticks(4, "R");
  EXPECT_EQ(fixture.World.PlayerX, 11);
  EXPECT_EQ(fixture.World.StartX, 11);
  EXPECT_EQ(fixture.World.Cell(11, 6), 'R') << "the destination letter is overwritten";
}

TEST(PlayerMove, KeyOpensEverySafeAndASecondKeyOnlyPlaysItsCue) {
  // The keys lie at (7, 6) and (8, 6). Opening the safes turns each '$' below into 'd' without
  // changing DiamondsLeft.
  MapFixture fixture({"R--", "$$$", "$ $"});
  World& world = fixture.World;
  const int diamonds = world.DiamondsLeft;
  fixture.Ticks(4, "R");
  EXPECT_EQ(fixture.Row(7), "ddd");
  EXPECT_EQ(fixture.Row(8), "d d");
  EXPECT_EQ(world.DiamondsLeft, diamonds);
  // The second key finds no closed safes left, so it only adds its cue.
  fixture.Ticks(4, "R");
  EXPECT_EQ(fixture.CueCount(Cue::Key), 2);
}

TEST(PlayerMove, SkullKillsAtTheNextRedrawAndIsPutBack) {
  // The skull lies at (7, 6), directly right of the player.
  MapFixture fixture({"R@ d"});
  World& world = fixture.World;
  fixture.Ticks(4, "R");
  EXPECT_TRUE(world.PlayerKilled);
  EXPECT_TRUE(world.DiedOnSkull);
  EXPECT_EQ(fixture.Host.Deaths, 0);
  fixture.Tick();
  EXPECT_EQ(fixture.Host.Deaths, 1);
  // After the death is handled, the skull is back in its cell and the flag is cleared.
  EXPECT_EQ(world.Cell(7, 6), '@');
  EXPECT_FALSE(world.DiedOnSkull);
  EXPECT_EQ(fixture.CueCount(Cue::Die), 1);
}

TEST(PlayerMove, EscapeOnTheCompletionTickDiesBeforeTheStepCouldBounce) {
  MapFixture fixture({"   ", "e R", "###"}, MapStart::Playing);
  World& world = fixture.World;
  world.SetCell(7, 3, 'O');
  // Three ticks leave the step one sub-step from completion, as in the side-step case above.
  fixture.Ticks(3, "L");
  fixture.Tick("E");  // the rock lands in the cell ahead as Escape is carried out
  EXPECT_EQ(fixture.Host.Deaths, 1);
  EXPECT_TRUE(world.PlayerKilled);
  EXPECT_EQ(world.PlayerX, 8);
  // The death comes first, so the player never reaches (7, 7) and the rock stays there.
  EXPECT_TRUE(Rocks.Contains(world.Cell(7, 7))) << "the step never completed onto the rock";
}

}  // namespace
}  // namespace gemrush
