#include "world/World.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "play/RecordingHost.h"
#include "sim/Game.h"
#include "sim/Tick.h"
#include "support/ControlLetters.h"
#include "support/TempLevelFile.h"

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

// What a level starts with, one field a line, to compare a level laid again with
// one never played.
std::string LevelStart(const World& world) {
  std::ostringstream out;
  out << "bounds " << world.MapWidth << " x " << world.MapHeight << ", ready " << world.LevelReady << ", level "
      << world.CurrentLevel << "\n";
  out << "player " << world.PlayerX << "," << world.PlayerY << " start " << world.StartX << "," << world.StartY
      << " diamonds " << world.DiamondsLeft << "\n";
  out << "step " << Code(world.MoveDir) << " next " << Code(world.NextDir) << " progress " << world.MoveProgress
      << " scroll " << world.ScrollX << "," << world.ScrollY << " facing " << Code(world.Facing) << " last "
      << Code(world.LastDir) << " walk frame " << world.WalkFrame << "\n";
  out << "ticks " << world.AnimTick << "," << world.SpiritTick << " frame " << world.AnimFrame << " drawing "
      << world.Drawing << " killed " << world.PlayerKilled << " skull " << world.DiedOnSkull << "\n";
  for (int target = 1; target <= TransporterCount; ++target) {
    out << "target " << target << ": " << world.TargetX[target] << "," << world.TargetY[target] << "\n";
  }
  out << "spirits " << world.SpiritCount << "\n";
  for (int slot = 1; slot <= SpiritSlots; ++slot) {
    out << "spirit " << slot << ": " << world.SpiritX[slot] << "," << world.SpiritY[slot] << " dir "
        << Code(world.SpiritDir[slot]) << " active " << world.SpiritActive[slot] << "\n";
  }
  return out.str();
}

// Spirits, transporters, a key, safes and rocks: play leaves its mark on each.
constexpr std::string_view BusyLevel =
    "##########\r\n"
    "#R 1 O  A#\r\n"
    "#d -$ O  #\r\n"
    "#>    <  #\r\n"
    "##########\r\n";

struct LaidAgainCase {
  const char* Name;
  // Lays the level in a game, first or again.
  bool (*Lay)(Game& game, RecordingHost& host, const std::string& file);
  // Laid again after play: what the player would choose from a menu.
  bool (*LayAgain)(Game& game, RecordingHost& host, const std::string& file);
};

const LaidAgainCase LaidAgainCases[] = {
    {"BuiltInLevelChosenAgain",
     [](Game& game, RecordingHost& host, const std::string&) {
       game.PlayLevel(host, 6);
       return true;
     },
     [](Game& game, RecordingHost& host, const std::string&) {
       game.PlayLevel(host, 6);
       return true;
     }},
    {"UserLevelRestarted",
     [](Game& game, RecordingHost& host, const std::string& file) { return game.LoadUserLevel(host, file); },
     [](Game& game, RecordingHost& host, const std::string&) { return game.Restart(host); }},
    {"UserLevelLoadedAgain",
     [](Game& game, RecordingHost& host, const std::string& file) { return game.LoadUserLevel(host, file); },
     [](Game& game, RecordingHost& host, const std::string& file) { return game.LoadUserLevel(host, file); }},
};

void PrintTo(const LaidAgainCase& test, std::ostream* out) { *out << test.Name; }

class LaidAgain : public testing::TestWithParam<LaidAgainCase> {};

// Whatever play did, a level laid again starts as it did in a game that never played.
TEST_P(LaidAgain, StartsAsInAFreshGame) {
  const LaidAgainCase& test = GetParam();
  TempLevelFile file(BusyLevel);
  Game fresh;
  RecordingHost freshHost;
  ASSERT_TRUE(test.Lay(fresh, freshHost, file.Path()));

  Game played;
  RecordingHost host;
  ASSERT_TRUE(test.Lay(played, host, file.Path()));
  // A while of play: steps, a transporter, falling rocks, walking spirits, maybe a
  // death; 55 ticks leave the tick's counters part way through their rounds.
  for (const char* keys : {"R", "D", "R", "U", "L"}) {
    for (int tick = 0; tick < 11; ++tick) RunTick(played.State(), host, ControlsOfLetters(keys));
  }
  ASSERT_NE(LevelStart(played.State()), LevelStart(fresh.State())) << "play left no mark";

  ASSERT_TRUE(test.LayAgain(played, host, file.Path()));
  EXPECT_EQ(LevelStart(played.State()), LevelStart(fresh.State()));
  EXPECT_EQ(played.State().Map, fresh.State().Map);
}

INSTANTIATE_TEST_SUITE_P(Cases, LaidAgain, testing::ValuesIn(LaidAgainCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Every field of the World and what laying a level does to it: the level's own
// fields start afresh, as in a World never played; the rest outlive the level (the
// level builders set the level number, the file and the lives' count at its start;
// the scan sets SpiritCount).
struct FieldRow {
  const char* Name;
  bool OutlivesTheLevel;
  bool (*Same)(const World&, const World&);
};

#define FIELD(name, outlives) {#name, outlives, [](const World& a, const World& b) { return a.name == b.name; }}
const FieldRow FieldRows[] = {
    FIELD(Map, true),           FIELD(CurrentLevel, true),     FIELD(UserLevelFile, true),
    FIELD(Lives, true),         FIELD(LivesAtLevelStart, true), FIELD(LevelPasswords, true),
    FIELD(SpiritCount, true),   FIELD(MapWidth, false),        FIELD(MapHeight, false),
    FIELD(PlayerX, false),      FIELD(PlayerY, false),         FIELD(StartX, false),
    FIELD(StartY, false),       FIELD(TargetX, false),         FIELD(TargetY, false),
    FIELD(DiamondsLeft, false), FIELD(SpiritActive, false),    FIELD(SpiritX, false),
    FIELD(SpiritY, false),      FIELD(SpiritDir, false),       FIELD(LevelReady, false),
    FIELD(DiedOnSkull, false),  FIELD(DiedUnderRock, false),   FIELD(PlayerKilled, false),
    FIELD(KilledBy, false),     FIELD(AnimTick, false),        FIELD(SpiritTick, false),
    FIELD(AnimFrame, false),    FIELD(Drawing, false),         FIELD(Facing, false),
    FIELD(LastDir, false),      FIELD(WalkFrame, false),       FIELD(MoveDir, false),
    FIELD(NextDir, false),      FIELD(MoveProgress, false),    FIELD(PushRock, false),
    FIELD(ScrollX, false),      FIELD(ScrollY, false),
};
#undef FIELD

// A World with every field away from its starting value.
World Played() {
  World world;
  world.Map[7][7] = 'O';
  world.MapWidth = 40;
  world.MapHeight = 30;
  world.PlayerX = world.PlayerY = 9;
  world.StartX = world.StartY = 8;
  world.CurrentLevel = 3;
  world.TargetX[2] = world.TargetY[2] = 12;
  world.DiamondsLeft = 4;
  world.SpiritActive[1] = true;
  world.SpiritX[1] = world.SpiritY[1] = 10;
  world.SpiritDir[1] = Direction::Down;
  world.SpiritCount = 1;
  world.LevelReady = true;
  world.UserLevelFile = "cave.glv";
  world.Lives = 1;
  world.LivesAtLevelStart = 2;
  world.LevelPasswords[1] = "Pebbles";
  world.DiedOnSkull = world.DiedUnderRock = world.PlayerKilled = world.Drawing = world.PushRock = true;
  world.KilledBy = DeathCause::Rock;
  world.AnimTick = world.SpiritTick = 2;
  world.AnimFrame = 4;
  world.Facing = world.LastDir = Direction::Left;
  world.WalkFrame = 3;
  world.MoveDir = world.NextDir = Direction::Up;
  world.MoveProgress = 24;
  world.ScrollX = world.ScrollY = 16;
  return world;
}

TEST(World, LayingALevelStartsItsOwnFieldsAfreshAndKeepsTheRest) {
  const World fresh;
  const World played = Played();
  World laid = played;
  ResetLevelState(laid);
  for (const FieldRow& row : FieldRows) {
    SCOPED_TRACE(row.Name);
    EXPECT_FALSE(row.Same(played, fresh)) << "the fixture leaves this field as it starts";
    EXPECT_TRUE(row.Same(laid, row.OutlivesTheLevel ? played : fresh));
  }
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
