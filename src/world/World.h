#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace gemrush {

// The grid: rows Y = 0..100, columns X = 1..100 (there is no column 0).
inline constexpr int FirstRow = 0;
inline constexpr int LastRow = 100;
inline constexpr int FirstColumn = 1;
inline constexpr int LastColumn = 100;

inline constexpr int SpiritSlots = 50;
inline constexpr int TransporterCount = 9;
inline constexpr int PasswordSlots = 10;
inline constexpr int KeyCodes = 256;

// The level area starts at this cell; everything left of and above it is margin.
inline constexpr int LevelLeft = 6;
inline constexpr int LevelTop = 6;
// The level's last row is MapHeight - LevelBottomMargin.
inline constexpr int LevelBottomMargin = 3;
// Rock physics and the opening of safes work over a band one column and three rows
// wider than the level area: columns 5..MapWidth, rows 3..MapHeight.
inline constexpr int ActiveBandLeft = 5;
inline constexpr int ActiveBandTop = 3;

// Direction codes, shared by the player and the spirits.
inline constexpr int DirNone = 0;
inline constexpr int DirLeft = 1;
inline constexpr int DirUp = 2;
inline constexpr int DirRight = 3;
inline constexpr int DirDown = 4;

// Pixels of one cell, and of one 16-pixel sub-step of the player's step.
inline constexpr int CellPixels = 64;
inline constexpr int SubStepPixels = 16;
inline constexpr int StepSpanPixels = 48;

inline constexpr int AnimationFrames = 6;

using KeySnapshot = std::array<std::uint8_t, KeyCodes>;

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
  std::array<int, SpiritSlots + 1> SpiritDir{};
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
  int AnimTick = 0;
  int SpiritTick = 0;
  int AnimFrame = 1;
  bool Drawing = false;
  int Facing = DirRight;
  int LastDir = DirRight;
  int WalkFrame = 1;
  int MoveDir = DirNone;
  int NextDir = DirNone;
  int MoveProgress = 0;
  int MoveSpan = StepSpanPixels;
  bool PushRock = false;
  int ScrollX = 0;
  int ScrollY = 0;
  int MinScrollX = -CellPixels;
  int MinScrollY = -CellPixels;

  KeySnapshot KeyState{};

  World();

  static bool IsInGrid(int x, int y) {
    return x >= FirstColumn && x <= LastColumn && y >= FirstRow && y <= LastRow;
  }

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

// Puts every per-level field back to its starting value; the grid is untouched.
void ResetLevelState(World& world);

// Lays a text into row y: character k goes to column k; cells past the text keep
// what they held. Texts longer than the grid's width are cut at column 100.
void LayRow(World& world, int y, std::string_view text);

}  // namespace gemrush
