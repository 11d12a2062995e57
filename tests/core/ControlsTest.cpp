/*
 * Tests ReadControls and CanMove, which turn held controls into the world's movement fields.
 * Letters map to controls through ControlsOfLetters: U, D, L and R for directions, and E for
 * escape. Standing still, the directions are tried up, down, left, right, and the last open one
 * becomes MoveDir, with PushRock and Facing set for it. While walking, MoveDir stays as it is and
 * only the queued NextDir changes. Nothing is read while LevelReady is false.
 */
#include "sim/Controls.h"

#include <gtest/gtest.h>

#include "support/ControlLetters.h"
#include "support/MapFixture.h"

namespace gemrush {
namespace {

// Converts the letters to controls and feeds them to ReadControls for the fixture's world.
void Read(MapFixture& fixture, std::string_view keys) { ReadControls(fixture.World, ControlsOfLetters(keys)); }

// With LevelReady false, both a move and Escape are ignored.
TEST(Controls, NothingIsReadWhileNoLevelIsReady) {
  MapFixture fixture({"   ", " R ", "   "});
  fixture.World.LevelReady = false;
  Read(fixture, "RE");
  EXPECT_EQ(fixture.World.MoveDir, Direction::None);
  EXPECT_FALSE(fixture.World.PlayerKilled);
}

struct StandingCase {
  const char* Name;
  std::vector<std::string> Map;
  const char* Keys;
  Direction MoveDir;
  bool PushRock;
  Direction Facing;
};

void PrintTo(const StandingCase& standing, std::ostream* out) { *out << standing.Name; }

class Standing : public ::testing::TestWithParam<StandingCase> {};

TEST_P(Standing, PicksTheLastOpenDirectionInTheOrderUpDownLeftRight) {
  const StandingCase& standing = GetParam();
  MapFixture fixture(standing.Map);
  Read(fixture, standing.Keys);
  EXPECT_EQ(fixture.World.MoveDir, standing.MoveDir);
  EXPECT_EQ(fixture.World.PushRock, standing.PushRock);
  EXPECT_EQ(fixture.World.Facing, standing.Facing);
}

// Facing changes only for a move left or right. Moving up, or not moving at all, keeps the Right
// these maps start with. '$', '%', '#' and '=' block; '@', 'd', '-' and 'e' are open. A rock can
// be pushed sideways only into an empty cell beyond it. In the LR case, the left push is possible,
// but Right, tried later, wins and leaves PushRock false.
INSTANTIATE_TEST_SUITE_P(
    Controls, Standing,
    ::testing::Values(
        StandingCase{"RightWinsOverUp", {"   ", " R ", "   "}, "UR", Direction::Right, false, Direction::Right},
        StandingCase{"UpWhenRightIsBlocked", {"   ", " R#", "   "}, "UR", Direction::Up, false, Direction::Right},
        StandingCase{"LeftWinsOverDown", {"   ", " R ", "   "}, "DL", Direction::Left, false, Direction::Left},
        StandingCase{
            "PushesARockWithSpaceBeyond", {"     ", "  OR ", "     "}, "L", Direction::Left, true, Direction::Left},
        StandingCase{
            "RockWithoutSpaceBeyondBlocks", {"     ", " eOR ", "     "}, "L", Direction::None, false, Direction::Right},
        StandingCase{"RockAboveAlwaysBlocks", {" O ", " R ", "   "}, "U", Direction::None, false, Direction::Right},
        StandingCase{"RockBelowAlwaysBlocks", {"   ", " R ", " O "}, "D", Direction::None, false, Direction::Right},
        StandingCase{
            "WallsSafesAndCagesBlock", {" $ ", "%R#", " = "}, "UDLR", Direction::None, false, Direction::Right},
        StandingCase{"EverythingElseIsOpen", {" @ ", "dR-", " e "}, "U", Direction::Up, false, Direction::Right},
        // The last test that succeeds decides, but PushRock describes the chosen way.
        StandingCase{"PushRockDescribesTheChosenDirection",
                     {"     ", "  OR ", "     "},
                     "LR",
                     Direction::Right,
                     false,
                     Direction::Right}),
    [](const auto& info) { return std::string(info.param.Name); });

// Escape sets PlayerKilled whether or not a step is under way.
TEST(Controls, EscapeRequestsDeathStandingOrWalking) {
  MapFixture standing({"   ", " R ", "   "});
  Read(standing, "E");
  EXPECT_TRUE(standing.World.PlayerKilled);
  MapFixture walking({"   ", " R ", "   "});
  walking.World.MoveDir = Direction::Right;
  Read(walking, "E");
  EXPECT_TRUE(walking.World.PlayerKilled);
}

struct QueueCase {
  const char* Name;
  Direction MoveDir;
  Direction LastDir;
  Direction NextDir;
  const char* Keys;
  Direction ExpectedNext;
};

void PrintTo(const QueueCase& queue, std::ostream* out) { *out << queue.Name; }

class Walking : public ::testing::TestWithParam<QueueCase> {};

// Sets the walking state directly, reads the keys, and expects only NextDir to change.
TEST_P(Walking, QueuesTheNextDirection) {
  const QueueCase& queue = GetParam();
  MapFixture fixture({"   ", " R ", "   "});
  fixture.World.MoveDir = queue.MoveDir;
  fixture.World.LastDir = queue.LastDir;
  fixture.World.NextDir = queue.NextDir;
  Read(fixture, queue.Keys);
  EXPECT_EQ(fixture.World.NextDir, queue.ExpectedNext);
  EXPECT_EQ(fixture.World.MoveDir, queue.MoveDir) << "walking never changes the step under way";
}

// With keys released, a queued continuation in the step's own direction is dropped, but a turn
// stays queued. A held continuation is queued only if NextDir is not that direction already. A key
// opposite to MoveDir is ignored when LastDir is that key's direction, as with MoveDir Left,
// LastDir Right and key R, but it is queued when LastDir matches MoveDir.
INSTANTIATE_TEST_SUITE_P(
    Controls, Walking,
    ::testing::Values(
        QueueCase{"ContinuationQueued", Direction::Left, Direction::Left, Direction::None, "L", Direction::Left},
        QueueCase{"ContinuationDroppedWithoutKeys", Direction::Left, Direction::Left, Direction::Left, "",
                  Direction::None},
        QueueCase{"ContinuationNotRequeuedOverItself", Direction::Left, Direction::Left, Direction::Left, "L",
                  Direction::None},
        QueueCase{"TurnStaysQueuedAfterRelease", Direction::Left, Direction::Left, Direction::Up, "", Direction::Up},
        QueueCase{"PerpendicularQueued", Direction::Right, Direction::Right, Direction::None, "D", Direction::Down},
        QueueCase{"LaterTestWins", Direction::Right, Direction::Right, Direction::None, "RDU", Direction::Up},
        QueueCase{"ReturnIgnoredRightAfterOppositeStep", Direction::Left, Direction::Right, Direction::None, "R",
                  Direction::None},
        QueueCase{"ReturnQueuedAfterSameWayStep", Direction::Left, Direction::Left, Direction::None, "R",
                  Direction::Right},
        QueueCase{"ReturnGuardDown", Direction::Down, Direction::Up, Direction::None, "U", Direction::None}),
    [](const auto& info) { return std::string(info.param.Name); });

// Direction::None succeeds even when walled in and clears PushRock, while every real direction
// fails in this closed box.
TEST(Controls, CanMoveZeroSucceedsAndClearsPushRock) {
  MapFixture fixture({"###", "#R#", "###"});
  fixture.World.PushRock = true;
  EXPECT_TRUE(CanMove(fixture.World, Direction::None));
  EXPECT_FALSE(fixture.World.PushRock);
  for (Direction direction : {Direction::Left, Direction::Up, Direction::Right, Direction::Down})
    EXPECT_FALSE(CanMove(fixture.World, direction));
}

}  // namespace
}  // namespace gemrush
