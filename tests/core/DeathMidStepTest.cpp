#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "sim/Attempt.h"
#include "support/MapFixture.h"

namespace gemrush {
namespace {

// A death that falls in the middle of a step, or on the tick that would complete it,
// ends the step: the player stays in the cell death found it in, and after Resume
// the grid holds no stray player marker and no skull that was not there before.
struct DeathCase {
  const char* Name;
  std::vector<std::string> Map;
  // Keys held at each tick, one entry a tick, until the death is carried out.
  std::vector<std::string_view> Keys;
  int DeathX;
  int DeathY;
};

const std::vector<DeathCase> DeathCases = {
    // Escape one tick into a step to the right.
    {"EscapeMidStep", {"R d", "###"}, {"R", "RE"}, 6, 6},
    // Escape on the fourth tick, the one whose player stage would complete the step.
    {"EscapeOnTheCompletionTick", {"R d", "###"}, {"R", "R", "R", "E"}, 6, 6},
    // The completion would enter a skull; Escape comes first.
    {"EscapeBeforeASkullIsEntered", {"R@ ", "###"}, {"R", "R", "R", "E"}, 6, 6},
    // The spirit reaches the player's cell on tick 8, the tick that would complete
    // the step begun on tick 5.
    {"SpiritOnTheCompletionTick", {"######", "#> R #", "######"}, {"", "", "", "", "R", "R", "R", "R"}, 9, 7},
    // The spirit arrives while the step is still scrolling.
    {"SpiritMidStep", {"######", "#> R #", "######"}, {"", "", "", "", "", "", "R", "R"}, 9, 7},
    // A rock starts to fall onto the player's head as a step to the right begins;
    // the head check kills and the next tick's redraw carries it out mid-step.
    {"RockFromAboveMidStep", {"O  ", "   ", "R  ", "###"}, {"R", "R"}, 6, 8},
    // A rock four cells up reaches the player's head as the step's third tick ends,
    // so the death falls on the completion tick.
    {"RockFromAboveOnTheCompletionTick", {"O  ", "   ", "   ", "   ", "R  ", "###"}, {"R", "R", "R", "R"}, 6, 10},
};

void PrintTo(const DeathCase& death, std::ostream* out) { *out << death.Name; }

int Count(const World& world, char code) {
  int count = 0;
  for (const auto& row : world.Map) count += static_cast<int>(std::count(row.begin(), row.end(), code));
  return count;
}

class DeathMidStep : public ::testing::TestWithParam<DeathCase> {};

TEST_P(DeathMidStep, EndsTheStepAndLeavesNoMarkerBehind) {
  const DeathCase& death = GetParam();
  MapFixture fixture(death.Map, MapStart::Playing);
  World& world = fixture.World;
  const int skullsBefore = Count(world, '@');

  for (std::size_t tick = 0; tick < death.Keys.size(); ++tick) {
    ASSERT_EQ(fixture.Host.Deaths, 0) << "died early, at tick " << tick;
    fixture.Tick(death.Keys[tick]);
  }
  ASSERT_EQ(fixture.Host.Deaths, 1);
  EXPECT_EQ(world.MoveDir, Direction::None);
  EXPECT_EQ(world.PlayerX, death.DeathX);
  EXPECT_EQ(world.PlayerY, death.DeathY);
  EXPECT_EQ(fixture.Host.Completions, 0);

  ResumeLevelState(world);
  EXPECT_EQ(Count(world, 'R'), 0);
  EXPECT_EQ(Count(world, '@'), skullsBefore);
  EXPECT_FALSE(world.PlayerKilled);
  EXPECT_FALSE(world.DiedOnSkull);
  EXPECT_FALSE(world.DiedUnderRock);

  // A later death somewhere else leaves only what killed there.
  fixture.Tick("E");
  EXPECT_EQ(fixture.Host.Deaths, 2);
  EXPECT_EQ(Count(world, '@'), skullsBefore);
}

INSTANTIATE_TEST_SUITE_P(Cases, DeathMidStep, ::testing::ValuesIn(DeathCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The last diamond falls due on the very tick a death is carried out: the death wins
// and the diamond stays to be collected.
TEST(DeathMidStep, DeathAndTheLastDiamondInOneTickIsADeath) {
  MapFixture fixture({"Rd", "##"}, MapStart::Playing);
  fixture.Ticks(3, "R");
  fixture.Tick("E");
  EXPECT_EQ(fixture.Host.Deaths, 1);
  EXPECT_EQ(fixture.Host.Completions, 0);
  EXPECT_EQ(fixture.World.DiamondsLeft, 1);
  EXPECT_EQ(fixture.World.Cell(7, 6), 'd');
}

}  // namespace
}  // namespace gemrush
