#include "world/World.h"

#include <gtest/gtest.h>

namespace gemrush {
namespace {

TEST(World, ClearMapEmptiesEveryCellAndNothingElse) {
  World world;
  for (int y = FirstRow; y <= LastRow; ++y)
    for (int x = FirstColumn; x <= LastColumn; ++x) world.Map[y][x] = '#';
  world.DiamondsLeft = 7;
  ClearMap(world);
  for (int y = FirstRow; y <= LastRow; ++y)
    for (int x = FirstColumn; x <= LastColumn; ++x) ASSERT_EQ(world.Cell(x, y), ' ') << x << "," << y;
  EXPECT_EQ(world.DiamondsLeft, 7);
}

TEST(World, ResetLevelStateRestoresPerLevelFieldsOnly) {
  World world;
  world.MapWidth = 44;
  world.MapHeight = 25;
  world.PlayerX = world.StartX = 9;
  world.SpiritActive[3] = true;
  world.SpiritX[3] = 12;
  world.SpiritDir[3] = Direction::Down;
  world.TargetX[9] = 30;
  world.SpiritCount = 3;
  world.CurrentLevel = 4;
  world.DiedUnderRock = true;
  world.Lives = 1;
  world.MoveDir = Direction::Up;
  world.AnimFrame = 5;
  world.Map[7][9] = '#';

  ResetLevelState(world);

  EXPECT_EQ(world.MapWidth, 1);
  EXPECT_EQ(world.MapHeight, 1);
  EXPECT_EQ(world.PlayerX, 5);
  EXPECT_EQ(world.StartX, 5);
  for (int slot = 1; slot <= SpiritSlots; ++slot) {
    EXPECT_FALSE(world.SpiritActive[slot]);
    EXPECT_EQ(world.SpiritX[slot], 1);
    EXPECT_EQ(world.SpiritY[slot], 1);
    EXPECT_EQ(world.SpiritDir[slot], Direction::Left);
  }
  for (int target = 1; target <= TransporterCount; ++target) {
    EXPECT_EQ(world.TargetX[target], 5);
    EXPECT_EQ(world.TargetY[target], 5);
  }
  EXPECT_EQ(world.MoveDir, Direction::None);
  EXPECT_EQ(world.AnimFrame, 1);
  EXPECT_EQ(world.Facing, Direction::Right);
  // Untouched by a reset:
  EXPECT_EQ(world.SpiritCount, 3);
  EXPECT_EQ(world.CurrentLevel, 4);
  EXPECT_TRUE(world.DiedUnderRock);
  EXPECT_EQ(world.Lives, 1);
  EXPECT_EQ(world.Cell(9, 7), '#');
}

TEST(World, ReadsOutsideTheGridSeeSpaceAndWritesThereAreDropped) {
  World world;
  ClearMap(world);
  world.Map[0][1] = '#';
  for (auto [x, y] : {std::pair{0, 5}, {101, 5}, {5, -1}, {5, 101}, {-3, 200}}) {
    EXPECT_EQ(world.Cell(x, y), ' ');
    world.SetCell(x, y, 'O');
  }
  EXPECT_EQ(world.Map[0][1], '#');
  EXPECT_EQ(world.Map[5][0], '\0') << "column 0 is padding and never written";
}

TEST(World, LayingAShorterTextKeepsTheCellsPastIt) {
  World world;
  LayRow(world, 6, std::string(72, 'e'));
  LayRow(world, 6, std::string(40, '#'));
  EXPECT_EQ(world.Cell(40, 6), '#');
  EXPECT_EQ(world.Cell(41, 6), 'e');
  EXPECT_EQ(world.Cell(72, 6), 'e');
  LayRow(world, 7, std::string(120, 'f'));
  EXPECT_EQ(world.Cell(100, 7), 'f');
  EXPECT_EQ(world.Cell(1, 8), ' ');
}

}  // namespace
}  // namespace gemrush
