/*
 * Runs whole ticks through MapFixture::Tick and checks the order within a tick. The animation
 * frame and the spirit pass run on their own counters. A death is flagged when the kill happens
 * and counted in Host.Deaths at a redraw. Rocks and the redraw run even with no keys held.
 */
#include "sim/Tick.h"

#include <gtest/gtest.h>

#include "support/MapFixture.h"

namespace gemrush {
namespace {

TEST(Tick, AnimFrameAdvancesEveryThirdTickAndSpiritsMoveEveryFourth) {
  MapFixture fixture({"#######", "#>    #", "#######"});
  World& world = fixture.World;
  std::vector<int> frames;
  std::vector<int> spiritMoves;
  int lastX = world.SpiritX[1];
  for (int tick = 1; tick <= 18; ++tick) {
    fixture.Tick();
    frames.push_back(world.AnimFrame);
    if (world.SpiritX[1] != lastX) spiritMoves.push_back(tick);
    lastX = world.SpiritX[1];
  }
  // AnimFrame advances on ticks 3, 6, 9, 12 and 15, and wraps from 6 back to 1 on tick 18.
  EXPECT_EQ(frames, (std::vector<int>{1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 1}));
  // The corridor has room for four moves, so every spirit pass in the eighteen ticks shows as a
  // change of column.
  EXPECT_EQ(spiritMoves, (std::vector<int>{4, 8, 12, 16}));
}

TEST(Tick, HeadCheckKillsUnderAMovingRockOneTickLaterButNotUnderARestingOne) {
  MapFixture resting({"O", "R", "#"}, MapStart::Playing);
  resting.Ticks(3);
  EXPECT_FALSE(resting.World.PlayerKilled);

  // The rock starts to fall from two cells above the player's marked cell.
  MapFixture falling({"O", " ", "R", "#"}, MapStart::Playing);
  falling.Tick();
  EXPECT_TRUE(falling.World.PlayerKilled);
  EXPECT_EQ(falling.Host.Deaths, 0);
  falling.Tick();
  EXPECT_EQ(falling.Host.Deaths, 1);
}

TEST(Tick, SpiritWalkingIntoThePlayerIsCaughtByTheSameTicksDraw) {
  // Spirit passes come on ticks 4 and 8. The one on tick 8 moves the spirit into the player's
  // cell, and that tick's draw counts the death.
  MapFixture fixture({"#####", "#> R#", "#####"});
  fixture.Ticks(3);
  EXPECT_EQ(fixture.Host.Deaths, 0);
  fixture.Tick();  // the spirit pass moves it to (8, 7): not yet the player's cell
  fixture.Ticks(3);
  EXPECT_EQ(fixture.Host.Deaths, 0);
  fixture.Tick();  // into (9, 7), seen by the draw of this very tick
  EXPECT_EQ(fixture.World.SpiritX[1], 9);
  EXPECT_EQ(fixture.Host.Deaths, 1);
}

TEST(Tick, EscapeDiesAtTheSameTicksRedrawWhichEndsTheStepJustBegun) {
  MapFixture fixture({"R d"});
  // The death is counted at once. MoveDir is reset to None and ScrollX to 0, and AnimFrame is
  // still 1.
  fixture.Tick("ER");
  EXPECT_EQ(fixture.Host.Deaths, 1);
  EXPECT_EQ(fixture.World.MoveDir, Direction::None);
  EXPECT_EQ(fixture.World.ScrollX, 0) << "the player's stage has no step left to scroll";
  EXPECT_EQ(fixture.World.AnimFrame, 1);
}

TEST(Tick, StandingStillStillRunsRocksAndRedraw) {
  // With no keys held, the rock at (8, 6) still moves into (8, 7), shown there as '*', and one
  // frame is drawn.
  MapFixture fixture({"R O", "   ", "###"});
  fixture.Tick();
  EXPECT_EQ(fixture.World.Cell(8, 7), '*');
  EXPECT_EQ(fixture.Host.FramesShown, 1);
}

}  // namespace
}  // namespace gemrush
