/*
 * Checks the built-in levels along the game's own path. LaidLevel fills the passwords, sets two
 * lives, builds a level and passes it to PrepareLevel with no path, so the scan registers its
 * figures. The tests fix level one's layout, require every level to pass silently, show that
 * building a level wipes the previous grid, and fix the password table.
 */
#include "world/BuiltinLevels.h"

#include <gtest/gtest.h>

#include "play/GameTexts.h"
#include "play/RecordingHost.h"
#include "world/PrepareLevel.h"

namespace gemrush {
namespace {

World LaidLevel(int level, RecordingHost& host) {
  World world;
  FillLevelPasswords(world);
  world.Lives = 2;
  BuildLevel(world, level);
  // Without a path, the scan runs over the grid BuildLevel laid, with a zero LevelTextSize.
  PrepareLevel(world, host);
  return world;
}

TEST(BuiltinLevels, LevelOneIsLaidWithItsFiguresAndTitle) {
  RecordingHost host;
  const World world = LaidLevel(1, host);
  EXPECT_TRUE(world.LevelReady);
  EXPECT_EQ(world.StartX, 9);
  EXPECT_EQ(world.StartY, 7);
  // The scan records the start and then turns the player's cell into space.
  EXPECT_EQ(world.Cell(9, 7), ' ');
  // Diamonds, safes and cages all count towards DiamondsLeft.
  EXPECT_EQ(world.DiamondsLeft, 51);
  EXPECT_EQ(world.SpiritCount, 0);
  EXPECT_EQ(world.MapWidth, 44);
  EXPECT_EQ(world.MapHeight, 25);
  EXPECT_EQ(world.CurrentLevel, 1);
  // PrepareLevel copies Lives here before the scan.
  EXPECT_EQ(world.LivesAtLevelStart, 2);
  EXPECT_EQ(LevelTitle(world, 1), "Gemrush - Level: (1)  Password: Pebbles");
  // The safe that serves as the door to the lower room, and the key that opens it.
  EXPECT_EQ(world.Cell(25, 13), '$');
  EXPECT_EQ(world.Cell(36, 8), '-');
  int rocks = 0;
  for (int y = 6; y <= 20; ++y)
    for (int x = 1; x <= 44; ++x) rocks += world.Cell(x, y) == 'O';
  EXPECT_EQ(rocks, 14);
}

TEST(BuiltinLevels, EveryLevelPassesTheScan) {
  for (int level = FirstLevel; level <= LastLevel; ++level) {
    RecordingHost host;
    const World world = LaidLevel(level, host);
    EXPECT_TRUE(world.LevelReady) << "level " << level;
    // The streamed front() is evaluated only when the expectation fails, so an empty message list
    // is never read.
    EXPECT_TRUE(host.Messages.empty()) << "level " << level << ": " << host.Messages.front();
    EXPECT_EQ(world.CurrentLevel, level);
  }
}

TEST(BuiltinLevels, LayingALevelLeavesNoTraceOfTheOneBefore) {
  RecordingHost host;
  World world = LaidLevel(5, host);
  // Row 40 is filled with walls, so any leftover cell would show.
  for (int x = FirstColumn; x <= LastColumn; ++x) world.Map[40][x] = '#';
  BuildLevel(world, 2);
  for (int x = FirstColumn; x <= LastColumn; ++x) EXPECT_EQ(world.Cell(x, 40), ' ');
}

TEST(BuiltinLevels, PasswordsFillSlotsOneToEight) {
  World world;
  FillLevelPasswords(world);
  // Slot 0 and the last two slots stay empty.
  const char* expected[] = {"",          "Pebbles", "Crate",   "Ironclad", "Ramps", "Boulders",
                            "Jumpgates", "Snag",    "Compost", "",         ""};
  for (int slot = 0; slot <= PasswordSlots; ++slot) EXPECT_EQ(world.LevelPasswords[slot], expected[slot]);
}

}  // namespace
}  // namespace gemrush
