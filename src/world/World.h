#pragma once

#include <array>
#include <string>
#include <string_view>

#include "world/Direction.h"
#include "world/Geometry.h"

namespace gemrush {

// What requested the player's death: the first request of an attempt names it.
enum class DeathCause { None, Spirit, Rock, Skull, GiveUp };

// The whole state of the game as one plain, copyable value. Field names are the
// game's own; 1-based tables keep index 0 unused so that slot n is [n].
struct World {
  // Map[Y][X]; column 0 exists only as padding and is never read or written.
  std::array<std::array<char, LastColumn + 1>, LastRow + 1> Map{};

  int MapWidth = 1;
  int MapHeight = 1;
  int PlayerX = 5;
  int PlayerY = 5;
  int StartX = 5;
  int StartY = 5;
  int CurrentLevel = 0;
  std::array<int, TransporterCount + 1> TargetX{};
  std::array<int, TransporterCount + 1> TargetY{};
  int DiamondsLeft = 0;

  std::array<bool, SpiritSlots + 1> SpiritActive{};
  std::array<int, SpiritSlots + 1> SpiritX{};
  std::array<int, SpiritSlots + 1> SpiritY{};
  std::array<Direction, SpiritSlots + 1> SpiritDir{};
  int SpiritCount = 0;

  bool LevelReady = false;
  std::string UserLevelFile;
  int Lives = -1;
  int LivesAtLevelStart = 0;
  std::array<std::string, PasswordSlots + 1> LevelPasswords{};
  bool DiedOnSkull = false;
  bool DiedUnderRock = false;

  // Per-play fields of the tick, the controls and the player's step.
  bool PlayerKilled = false;
  DeathCause KilledBy = DeathCause::None;
  int AnimTick = 0;
  int SpiritTick = 0;
  int AnimFrame = 1;
  bool Drawing = false;
  Direction Facing = Direction::Right;
  Direction LastDir = Direction::Right;
  int WalkFrame = 1;
  Direction MoveDir = Direction::None;
  Direction NextDir = Direction::None;
  int MoveProgress = 0;
  bool PushRock = false;
  int ScrollX = 0;
  int ScrollY = 0;

  World();

  bool operator==(const World&) const = default;

  static bool IsInGrid(int x, int y) { return x >= FirstColumn && x <= LastColumn && y >= FirstRow && y <= LastRow; }

  // Reads outside the grid see empty space, so passes that look past the edge of a
  // large level behave as if the cave went on empty.
  char Cell(int x, int y) const { return IsInGrid(x, y) ? Map[y][x] : ' '; }

  // Writes outside the grid are dropped: no cell exists there.
  void SetCell(int x, int y, char code) {
    if (IsInGrid(x, y)) Map[y][x] = code;
  }

  bool IsPlayerAt(int x, int y) const { return PlayerX == x && PlayerY == y; }
};

// Every cell of rows 0..100, columns 1..100 becomes a space; nothing else changes.
void ClearMap(World& world);

// Puts every per-level field back to its starting value; the grid is untouched. Only
// what outlives a level is kept: the lives, the passwords, the level number and file
// (the level builders set those), and SpiritCount (the scan sets it).
void ResetLevelState(World& world);

// Lays a text into row y: character k goes to column k; cells past the text keep
// what they held. Texts longer than the grid's width are cut at column 100.
void LayRow(World& world, int y, std::string_view text);

}  // namespace gemrush
