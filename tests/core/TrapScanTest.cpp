#include <gtest/gtest.h>

#include <string>

#include "cave/Leftovers.h"
#include "solver/TrapScan.h"
#include "support/TempLevelFile.h"

namespace gemrush {
namespace {

// The file's lines joined with the CR LF ends the game reads.
std::string LevelText(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) text += std::string(line) + "\r\n";
  return text;
}

// A rock rests on earth over a shaft to a room of sixteen diamonds (or of the
// diamonds given). Whoever digs the earth sets it falling (or dies under it going
// down), and it comes to rest at the foot of the shaft, closing the room.
std::string RockOverShaft(int shaftRows, std::initializer_list<std::string_view> room = {"#dddddddd#", "#dddddddd#"}) {
  std::string text = LevelText({"#########", "#   O   #", "#R  e   #"});
  for (int row = 0; row < shaftRows; ++row) text += LevelText({"#### ####"});
  return text + LevelText(room) + LevelText({"##########"});
}

struct Case {
  std::string_view Name;
  std::string Text;
  bool Trapped;
  bool Seen;
  std::size_t Lost;
};

TEST(TrapScan, TellsATrapSeenFromOneSetOffOutOfView) {
  const Case cases[] = {
      // The rock lands two rows under the player, in plain view.
      {"short shaft", RockOverShaft(1), true, true, 16},
      // The rock lands seven rows under the corridor, beyond the view's three.
      {"long shaft", RockOverShaft(7), true, false, 16},
      // Two diamonds lost out of view end the level as surely as sixteen.
      {"long shaft to two diamonds", RockOverShaft(7, {"#eeeddeee#"}), true, false, 2},
      {"no rock", LevelText({"#######", "#R  dd#", "#######"}), false, true, 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Name);
    const TempLevelFile file(test.Text);
    const TrapScanReport report = ScanForTraps(LevelSource::File(file.Path()), TrapScanSettings{.Walks = 10});
    EXPECT_GT(report.Steps, 0);
    ASSERT_EQ(report.Traps.size(), test.Trapped ? 1u : 0u);
    EXPECT_EQ(HasUnseenTrap(report), test.Trapped && !test.Seen);
    if (!test.Trapped) continue;
    const Trap& trap = report.Traps.front();
    EXPECT_EQ(trap.Lost.size(), test.Lost);
    EXPECT_EQ(trap.Visible, test.Seen);
    // The culprit is named only for a trap nobody saw: the rock at the shaft's foot.
    EXPECT_EQ(trap.Culprits.size(), test.Seen ? 0u : 1u);
  }
}

TEST(TrapScan, APlayerShutInLosesALifeNotTheLevel) {
  // The player stands in a closed pocket; the start and the diamonds lie outside.
  const TempLevelFile file(LevelText({"#######", "#R  dd#", "#######", "#  ####", "#######"}));
  HeadlessGame game;
  ASSERT_TRUE(game.Load(LevelSource::File(file.Path())));
  World& world = game.State();
  world.PlayerX = world.StartX + 1;
  world.PlayerY = world.StartY + 2;
  EXPECT_EQ(BlockedLeftovers(world).size(), 2u);
  EXPECT_TRUE(LostForGood(world).empty());
  // A rock on the start goes with the first step out of it, whether the player is
  // still away or has just been put back there.
  world.Map[world.StartY][world.StartX] = 'O';
  EXPECT_TRUE(LostForGood(world).empty());
  world.PlayerX = world.StartX;
  world.PlayerY = world.StartY;
  EXPECT_TRUE(LostForGood(world).empty());
  // Back at the start with the diamonds walled off, they are lost all the same.
  world.Map[world.StartY][world.StartX + 2] = '#';
  EXPECT_EQ(LostForGood(world).size(), 2u);
}

TEST(TrapScan, TheSameSettingsGiveTheSameReport) {
  const TempLevelFile file(RockOverShaft(7));
  const TrapScanSettings settings{.Walks = 6, .StepsPerWalk = 50, .Seed = 7};
  const TrapScanReport first = ScanForTraps(LevelSource::File(file.Path()), settings);
  const TrapScanReport second = ScanForTraps(LevelSource::File(file.Path()), settings);
  EXPECT_EQ(first.Steps, second.Steps);
  EXPECT_EQ(first.Deaths, second.Deaths);
  ASSERT_EQ(first.Traps.size(), second.Traps.size());
  for (std::size_t index = 0; index < first.Traps.size(); ++index) {
    EXPECT_EQ(first.Traps[index].Walk, second.Traps[index].Walk);
    EXPECT_EQ(first.Traps[index].Step, second.Traps[index].Step);
    EXPECT_EQ(FormatKeyScript(first.Traps[index].Keys), FormatKeyScript(second.Traps[index].Keys));
  }
}

}  // namespace
}  // namespace gemrush
