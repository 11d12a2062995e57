/*
 * Holds the eight built-in levels as compiled-in row texts with their passwords and bounds, and
 * lays one of them into the world. BuildLevel clears the grid, resets the level's state, lays each
 * row text from row 6 down, then sets the bounds and marks the level current; FillLevelPasswords
 * copies every level's password into the world's slots.
 */
#include "world/BuiltinLevels.h"

#include <array>
#include <string>

namespace gemrush {

namespace {

constexpr int FirstLevelRow = 6;

constexpr std::string_view Level1Rows[] = {
#include "world/levels/Level1.inc"
};
constexpr std::string_view Level2Rows[] = {
#include "world/levels/Level2.inc"
};
constexpr std::string_view Level3Rows[] = {
#include "world/levels/Level3.inc"
};
constexpr std::string_view Level4Rows[] = {
#include "world/levels/Level4.inc"
};
constexpr std::string_view Level5Rows[] = {
#include "world/levels/Level5.inc"
};
constexpr std::string_view Level6Rows[] = {
#include "world/levels/Level6.inc"
};
constexpr std::string_view Level7Rows[] = {
#include "world/levels/Level7.inc"
};
constexpr std::string_view Level8Rows[] = {
#include "world/levels/Level8.inc"
};

// Fields run password, width, height, rows: level 1 is 44 columns wide and 25 rows high.
const std::array<LevelEntry, LastLevel> LevelTable = {{
    {"Pebbles", 44, 25, Level1Rows},
    {"Crate", 78, 30, Level2Rows},
    {"Ironclad", 78, 30, Level3Rows},
    {"Ramps", 50, 50, Level4Rows},
    {"Boulders", 70, 50, Level5Rows},
    {"Jumpgates", 65, 55, Level6Rows},
    {"Snag", 45, 30, Level7Rows},
    {"Compost", 32, 62, Level8Rows},
}};

}  // namespace

// at() throws std::out_of_range for a level outside 1..8; level 3 reads index 2.
const LevelEntry& BuiltinLevel(int level) { return LevelTable.at(level - FirstLevel); }

void FillLevelPasswords(World& world) {
  for (int level = FirstLevel; level <= LastLevel; ++level) {
    world.LevelPasswords[level] = std::string(BuiltinLevel(level).Password);
  }
}

void BuildLevel(World& world, int level) {
  const LevelEntry& entry = BuiltinLevel(level);
  // CurrentLevel reads 0 while the grid is rebuilt and takes the new level only after rows and
  // bounds are in place.
  world.CurrentLevel = 0;
  ClearMap(world);
  ResetLevelState(world);
  world.LivesAtLevelStart = world.Lives;
  int row = FirstLevelRow;
  // Each text lands on its own row: the first on row 6, the second on row 7, and so on.
  for (std::string_view text : entry.Rows) LayRow(world, row++, text);
  world.MapHeight = entry.MapHeight;
  world.MapWidth = entry.MapWidth;
  world.CurrentLevel = level;
}

}  // namespace gemrush
