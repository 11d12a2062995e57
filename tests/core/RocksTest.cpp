#include "sim/Rocks.h"

#include <gtest/gtest.h>

#include "support/MapFixture.h"

namespace gemrush {
namespace {

// The grid before, the number of passes, the grid after; "R" marks the player.
struct RockCase {
  const char* Name;
  std::vector<std::string> Before;
  int Passes;
  std::vector<std::string> After;
  int RockCues;
  bool Killed;
};

void PrintTo(const RockCase& rockCase, std::ostream* out) { *out << rockCase.Name; }

class RockPasses : public ::testing::TestWithParam<RockCase> {};

TEST_P(RockPasses, GiveTheExpectedGrid) {
  const RockCase& rockCase = GetParam();
  MapFixture fixture(rockCase.Before, MapStart::Playing);
  for (int pass = 0; pass < rockCase.Passes; ++pass) MoveRocks(fixture.World, fixture.Host);
  EXPECT_EQ(fixture.Rows(), rockCase.After);
  EXPECT_EQ(fixture.CueCount(Cue::Rock), rockCase.RockCues);
  EXPECT_EQ(fixture.World.PlayerKilled, rockCase.Killed);
}

INSTANTIATE_TEST_SUITE_P(
    Rocks, RockPasses,
    ::testing::Values(
        // A rock starts to fall (one cue), falls freely, lands on a wall and settles.
        RockCase{"FallPass1", {"#O#", "# #", "# #", "###"}, 1, {"# #", "#*#", "# #", "###"}, 1, false},
        RockCase{"FallPass2", {"#O#", "# #", "# #", "###"}, 2, {"# #", "# #", "#&#", "###"}, 1, false},
        RockCase{"FallPass3", {"#O#", "# #", "# #", "###"}, 3, {"# #", "# #", "#O#", "###"}, 1, false},
        // Rolls left off a resting rock, is skipped, then falls and settles.
        RockCase{"RollLeftPass1", {" O#", " O#", "###"}, 1, {"O #", " O#", "###"}, 0, false},
        RockCase{"RollLeftPass2", {" O#", " O#", "###"}, 2, {"  #", "*O#", "###"}, 1, false},
        RockCase{"RollLeftPass3", {" O#", " O#", "###"}, 3, {"  #", "OO#", "###"}, 1, false},
        // Both sides free: left wins.
        RockCase{"LeftWinsOverRight", {" O ", " O ", "###"}, 1, {"O  ", " O ", "###"}, 0, false},
        // Rolling right lands on a visited cell: it falls only in the next pass.
        RockCase{"RollRight", {"#O ", "#O ", "###"}, 1, {"# O", "#O ", "###"}, 0, false},
        RockCase{"RollRightThenFall", {"#O ", "#O ", "###"}, 2, {"#  ", "#O*", "###"}, 1, false},
        // Wall pieces: "{" and "(" only to the left, "}" and ")" only to the right.
        RockCase{"SlopeLeft", {" O ", " { ", "###"}, 1, {"O  ", " { ", "###"}, 0, false},
        RockCase{"SlopeLeft2", {" O ", " ( ", "###"}, 1, {"O  ", " ( ", "###"}, 0, false},
        RockCase{"SlopeRight", {" O ", " } ", "###"}, 1, {"  O", " } ", "###"}, 0, false},
        RockCase{"SlopeRight2", {" O ", " ) ", "###"}, 1, {"  O", " ) ", "###"}, 0, false},
        RockCase{"NoRollOffFlatThings",
                 {" O O O O O O ", " # = $ % e f ", "#############"},
                 1,
                 {" O O O O O O ", " # = $ % e f ", "#############"},
                 0,
                 false},
        RockCase{"RollsOffDiamondKeySkull",
                 {" O # O # O ", " d # - # @ ", "###########"},
                 1,
                 {"O  #O  #O  ", " d # - # @ ", "###########"},
                 0,
                 false},
        // A moving rock that cannot move settles.
        RockCase{"MovingRockSettles", {"#&#", "###"}, 1, {"#O#", "###"}, 0, false},
        // Free fall onto a diamond beside the player kills; the same with "*" does not.
        RockCase{"FreeFallBesidePlayer", {"R& ", " d#", "###"}, 1, {"RO ", " d#", "###"}, 0, true},
        RockCase{"StartingRockBesidePlayer", {"R* ", " d#", "###"}, 1, {"RO ", " d#", "###"}, 0, false},
        RockCase{"FreeFallAbovePlayer", {" & ", "Rd#", "###"}, 1, {" O ", "Rd#", "###"}, 0, true},
        // The player's cell blocks a roll to that side, but the rock may roll the other way.
        RockCase{"BlockedByPlayerRollsRight", {"R& ", " d ", "###"}, 1, {"R &", " d ", "###"}, 0, true},
        // Before the first step the player's cell reads as space: a rock falls into it.
        RockCase{"RockFallsIntoUnmarkedPlayerCell", {"O", " ", "#"}, 1, {" ", "*", "#"}, 1, false},
        // A rock landing on a rock arrives as "*".
        RockCase{"LandsOnRockAsStarting", {"&", " ", "O", "#"}, 1, {" ", "*", "O", "#"}, 0, false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Rocks, BottomWrapReentersAtRowThreeAndFallsOnceMoreInThatPass) {
  // A one-column shaft with no floor: MapHeight is 6 + 8 = 14, the level's last row 11.
  MapFixture fixture({"#", " ", " ", " ", " ", " "}, MapStart::Playing);
  World& world = fixture.World;
  ASSERT_EQ(world.MapHeight, 14);
  world.SetCell(6, 13, '&');
  MoveRocks(world, fixture.Host);
  EXPECT_EQ(world.Cell(6, 14), ' ');
  EXPECT_EQ(world.Cell(6, 3), ' ');
  EXPECT_EQ(world.Cell(6, 4), '&');
  MoveRocks(world, fixture.Host);
  EXPECT_EQ(world.Cell(6, 5), '&');
  MoveRocks(world, fixture.Host);
  EXPECT_EQ(world.Cell(6, 5), 'O') << "settles on the wall of row 6";
}

TEST(Rocks, BlockedWrapLeavesTheRockBelowTheLevelForGood) {
  MapFixture fixture({"#"}, MapStart::Playing);
  World& world = fixture.World;
  world.SetCell(6, 3, '#');
  world.SetCell(6, world.MapHeight - 1, 'O');
  for (int pass = 0; pass < 5; ++pass) MoveRocks(world, fixture.Host);
  EXPECT_EQ(world.Cell(6, world.MapHeight + 1), '&') << "below MapHeight, never visited again";
  EXPECT_EQ(world.Cell(6, world.MapHeight), ' ');
}

TEST(Rocks, ColumnFourIsNeverVisited) {
  MapFixture fixture({"#"}, MapStart::Playing);
  World& world = fixture.World;
  world.SetCell(5, 6, '#');
  world.SetCell(5, 5, 'O');
  world.SetCell(5, 4, 'O');
  world.SetCell(6, 4, '#');
  MoveRocks(world, fixture.Host);
  EXPECT_EQ(world.Cell(4, 4), 'O') << "rolled off column 5 into column 4";
  MoveRocks(world, fixture.Host);
  EXPECT_EQ(world.Cell(4, 4), 'O') << "frozen there above empty space";
  EXPECT_EQ(world.Cell(4, 5), ' ');
}

TEST(Rocks, ManyStartingRocksPlayOneCueEach) {
  MapFixture fixture({"OOO", "   ", "###"}, MapStart::Playing);
  MoveRocks(fixture.World, fixture.Host);
  EXPECT_EQ(fixture.CueCount(Cue::Rock), 3);
  MoveRocks(fixture.World, fixture.Host);
  EXPECT_EQ(fixture.CueCount(Cue::Rock), 3) << "no cue while falling on or landing";
}

}  // namespace
}  // namespace gemrush
