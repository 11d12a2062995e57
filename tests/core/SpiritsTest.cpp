/*
 * Checks MoveSpirits and SpiritCanMove on small maps laid by MapFixture, whose first character
 * lands at column 6, row 6. Each MoveSpirits call is one pass: every active spirit moves at most
 * one cell, keeping a wall on its left, turning back at dead ends and staying inside the level
 * area. Slot 1 is the spirit met first in the map text, and slot 2 the next one. Expected
 * positions are read back straight from the World's per-slot SpiritX, SpiritY and SpiritDir
 * arrays.
 */
#include "sim/Spirits.h"

#include <gtest/gtest.h>

#include "support/MapFixture.h"
#include "world/SpiritHeading.h"

namespace gemrush {
namespace {

// A spirit's cell and heading, compared field by field through the defaulted equality.
struct Position {
  int X;
  int Y;
  Direction Dir;
  bool operator==(const Position&) const = default;
};

// Lets gtest print a failing Position as coordinates and a direction code instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Position& position) {
  return out << "(" << position.X << ", " << position.Y << ") dir " << Code(position.Dir);
}

Position SpiritAt(const World& world, int slot) {
  return {world.SpiritX[slot], world.SpiritY[slot], world.SpiritDir[slot]};
}

TEST(Spirits, FollowTheWallOnTheirLeftAroundARing) {
  // Columns 6..11, rows 6..10; the spirit starts at (7, 7) heading right.
  MapFixture fixture({"######", "#>   #", "# ## #", "#    #", "######"});
  World& world = fixture.World;
  // Keeps the lower edge of the level area, which the edge test checks as MapHeight less
  // LevelBottomMargin, below the ring, so only the ring's walls steer the spirit.
  world.MapHeight = std::max(world.MapHeight, 13);
  // Moving right with the top wall on its left, the spirit turns down at (10, 7), left at (10, 9)
  // and up at (7, 9). Its eleventh move repeats the first, closing the loop.
  const Position expected[] = {{8, 7, Direction::Right}, {9, 7, Direction::Right}, {10, 7, Direction::Right},
                               {10, 8, Direction::Down}, {10, 9, Direction::Down}, {9, 9, Direction::Left},
                               {8, 9, Direction::Left},  {7, 9, Direction::Left},  {7, 8, Direction::Up},
                               {7, 7, Direction::Up},    {8, 7, Direction::Right}};
  for (const Position& position : expected) {
    MoveSpirits(world, fixture.Host);
    EXPECT_EQ(SpiritAt(world, 1), position);
  }
}

TEST(Spirits, TurnBackAtADeadEndAndRunBack) {
  MapFixture fixture({"#####", "#>  #", "#####"});
  World& world = fixture.World;
  // In the corridor of cells 7 to 9, the spirit stops at (9, 7) with walls ahead, above and below.
  // It turns back there, runs to (7, 7) and turns right again.
  const Position expected[] = {{8, 7, Direction::Right},
                               {9, 7, Direction::Right},
                               {8, 7, Direction::Left},
                               {7, 7, Direction::Left},
                               {8, 7, Direction::Right}};
  for (const Position& position : expected) {
    MoveSpirits(world, fixture.Host);
    EXPECT_EQ(SpiritAt(world, 1), position);
  }
}

TEST(Spirits, EnclosedSpiritStaysAndKeepsItsDirection) {
  // All four neighbours are in the blocking set tested below. The spirit keeps its stored Left
  // heading, while SpiritHeading reports None.
  MapFixture fixture({"#O#", "d<-", "#@#"});
  MoveSpirits(fixture.World, fixture.Host);
  EXPECT_EQ(SpiritAt(fixture.World, 1), (Position{7, 7, Direction::Left}));
  EXPECT_EQ(SpiritHeading(fixture.World, 1), Direction::None);
}

TEST(Spirits, CircleATwoByTwoSquareOnOpenFloor) {
  MapFixture fixture({"     ", "     ", "  <  ", "     ", "     "});
  World& world = fixture.World;
  // With no wall on its left, the spirit turns left on every pass. From (8, 8) heading left it
  // goes down to (8, 9), then right, up and left, and is back at (8, 9) on the fifth pass.
  const Position expected[] = {{8, 9, Direction::Down},
                               {9, 9, Direction::Right},
                               {9, 8, Direction::Up},
                               {8, 8, Direction::Left},
                               {8, 9, Direction::Down}};
  for (const Position& position : expected) {
    MoveSpirits(world, fixture.Host);
    EXPECT_EQ(SpiritAt(world, 1), position);
  }
}

TEST(Spirits, NeverLeaveTheLevelAreaThroughAGapInItsWalls) {
  // No walls at all: only the area's own edges hold the spirit in columns 6..7, rows 6..7.
  MapFixture fixture({">", "  "});
  World& world = fixture.World;
  for (int move = 0; move < 12; ++move) {
    MoveSpirits(world, fixture.Host);
    EXPECT_GE(world.SpiritX[1], LevelLeft);
    EXPECT_LE(world.SpiritX[1], world.MapWidth);
    EXPECT_GE(world.SpiritY[1], LevelTop);
    EXPECT_LE(world.SpiritY[1], world.MapHeight - LevelBottomMargin);
  }
}

TEST(Spirits, CageCatchesTheSpiritAndTheNextSpiritFindsItBlocked) {
  // Spirit 1 steps onto the cage at (8, 7), which becomes a diamond without changing DiamondsLeft.
  // Spirit 2, moving later in the same pass, finds that diamond blocking.
  MapFixture fixture({"#####", "#>%<#", "#####"});
  World& world = fixture.World;
  const int diamonds = world.DiamondsLeft;
  MoveSpirits(world, fixture.Host);
  EXPECT_EQ(world.Cell(8, 7), 'd');
  EXPECT_FALSE(world.SpiritActive[1]);
  EXPECT_TRUE(world.SpiritActive[2]) << "the cage is a diamond by the time spirit 2 moves";
  EXPECT_EQ(SpiritAt(world, 2), (Position{9, 7, Direction::Left}));
  EXPECT_EQ(fixture.CueCount(Cue::Cage), 1);
  EXPECT_EQ(world.DiamondsLeft, diamonds);
  MoveSpirits(world, fixture.Host);
  EXPECT_EQ(SpiritAt(world, 1), (Position{8, 7, Direction::Right})) << "a caught spirit moves no more";
}

TEST(Spirits, ContactUsesThePositionBeforeTheMoveAndSpiritsEnterThePlayersCell) {
  // A kill is judged from the spirit's cell before it moves, so the kill comes only on the second
  // pass.
  MapFixture fixture({"####", "#>R#", "####"}, MapStart::Playing);
  World& world = fixture.World;
  MoveSpirits(world, fixture.Host);
  EXPECT_FALSE(world.PlayerKilled) << "moved into the player's cell this pass";
  EXPECT_EQ(SpiritAt(world, 1), (Position{8, 7, Direction::Right}));
  MoveSpirits(world, fixture.Host);
  EXPECT_TRUE(world.PlayerKilled);
}

TEST(Spirits, BlockingSetAndPassableCodes) {
  // The cage '%' lets a spirit pass while a diamond 'd' stops it. Direction::None never moves.
  const std::string blocking = "#$&()*-123456789=@Od{}";
  for (char code : blocking) {
    MapFixture fixture({"> "});
    fixture.World.SetCell(7, 6, code);
    EXPECT_FALSE(SpiritCanMove(fixture.World, 6, 6, Direction::Right)) << code;
  }
  for (char code : std::string(" ef%ABCDEFGHIR")) {
    MapFixture fixture({"> "});
    fixture.World.SetCell(7, 6, code);
    EXPECT_TRUE(SpiritCanMove(fixture.World, 6, 6, Direction::Right)) << code;
  }
  MapFixture fixture({"> "});
  EXPECT_FALSE(SpiritCanMove(fixture.World, 6, 6, Direction::None));
}

}  // namespace
}  // namespace gemrush
