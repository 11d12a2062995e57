#include "sim/Controls.h"

#include <gtest/gtest.h>

#include "support/MapFixture.h"

namespace gemrush {
namespace {

void Read(MapFixture& fixture, std::string_view keys) {
  HoldKeys(keys, fixture.Host.HeldKeys);
  ReadControls(fixture.World, fixture.Host);
}

TEST(Controls, NothingIsReadWhileNoLevelIsReady) {
  MapFixture fixture({"   ", " R ", "   "});
  fixture.World.LevelReady = false;
  Read(fixture, "RE");
  EXPECT_EQ(fixture.World.MoveDir, DirNone);
  EXPECT_FALSE(fixture.World.PlayerKilled);
}

struct StandingCase {
  const char* Name;
  std::vector<std::string> Map;
  const char* Keys;
  int MoveDir;
  bool PushRock;
  int Facing;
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

INSTANTIATE_TEST_SUITE_P(
    Controls, Standing,
    ::testing::Values(
        StandingCase{"RightWinsOverUp", {"   ", " R ", "   "}, "UR", DirRight, false, DirRight},
        StandingCase{"UpWhenRightIsBlocked", {"   ", " R#", "   "}, "UR", DirUp, false, DirRight},
        StandingCase{"LeftWinsOverDown", {"   ", " R ", "   "}, "DL", DirLeft, false, DirLeft},
        StandingCase{"PushesARockWithSpaceBeyond", {"     ", "  OR ", "     "}, "L", DirLeft, true, DirLeft},
        StandingCase{"RockWithoutSpaceBeyondBlocks", {"     ", " eOR ", "     "}, "L", DirNone, false, DirRight},
        StandingCase{"RockAboveAlwaysBlocks", {" O ", " R ", "   "}, "U", DirNone, false, DirRight},
        StandingCase{"RockBelowAlwaysBlocks", {"   ", " R ", " O "}, "D", DirNone, false, DirRight},
        StandingCase{"WallsSafesAndCagesBlock", {" $ ", "%R#", " = "}, "UDLR", DirNone, false, DirRight},
        StandingCase{"EverythingElseIsOpen", {" @ ", "dR-", " e "}, "U", DirUp, false, DirRight},
        // The last test that succeeds decides, but PushRock describes the chosen way.
        StandingCase{"PushRockDescribesTheChosenDirection", {"     ", "  OR ", "     "}, "LR", DirRight, false, DirRight}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Controls, EscapeRequestsDeathStandingOrWalking) {
  MapFixture standing({"   ", " R ", "   "});
  Read(standing, "E");
  EXPECT_TRUE(standing.World.PlayerKilled);
  MapFixture walking({"   ", " R ", "   "});
  walking.World.MoveDir = DirRight;
  Read(walking, "E");
  EXPECT_TRUE(walking.World.PlayerKilled);
}

struct QueueCase {
  const char* Name;
  int MoveDir;
  int LastDir;
  int NextDir;
  const char* Keys;
  int ExpectedNext;
};

void PrintTo(const QueueCase& queue, std::ostream* out) { *out << queue.Name; }

class Walking : public ::testing::TestWithParam<QueueCase> {};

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

INSTANTIATE_TEST_SUITE_P(
    Controls, Walking,
    ::testing::Values(
        QueueCase{"ContinuationQueued", DirLeft, DirLeft, DirNone, "L", DirLeft},
        QueueCase{"ContinuationDroppedWithoutKeys", DirLeft, DirLeft, DirLeft, "", DirNone},
        QueueCase{"ContinuationNotRequeuedOverItself", DirLeft, DirLeft, DirLeft, "L", DirNone},
        QueueCase{"TurnStaysQueuedAfterRelease", DirLeft, DirLeft, DirUp, "", DirUp},
        QueueCase{"PerpendicularQueued", DirRight, DirRight, DirNone, "D", DirDown},
        QueueCase{"LaterTestWins", DirRight, DirRight, DirNone, "RDU", DirUp},
        QueueCase{"ReturnIgnoredRightAfterOppositeStep", DirLeft, DirRight, DirNone, "R", DirNone},
        QueueCase{"ReturnQueuedAfterSameWayStep", DirLeft, DirLeft, DirNone, "R", DirRight},
        QueueCase{"ReturnGuardDown", DirDown, DirUp, DirNone, "U", DirNone}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Controls, CanMoveZeroSucceedsAndClearsPushRock) {
  MapFixture fixture({"###", "#R#", "###"});
  fixture.World.PushRock = true;
  EXPECT_TRUE(CanMove(fixture.World, DirNone));
  EXPECT_FALSE(fixture.World.PushRock);
  for (int direction : {DirLeft, DirUp, DirRight, DirDown}) EXPECT_FALSE(CanMove(fixture.World, direction));
}

}  // namespace
}  // namespace gemrush
