#include "sim/Rocks.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "sim/Attempt.h"
#include "world/CellCodes.h"

namespace gemrush {

namespace {

// A rock falls into the space below. It is "*" when it has just started or lands
// on a rock, and "&" (free fall, deadly when it rolls onto the player) otherwise.
void Fall(World& world, GameHost& host, int x, int y, char code) {
  world.SetCell(x, y, Space);
  const bool startsOrLandsOnRock = code == RockAtRest || Rocks.Contains(world.Cell(x, y + 2));
  world.SetCell(x, y + 1, startsOrLandsOnRock ? RockStarting : RockFreeFall);
  if (code == RockAtRest) host.PlayCue(Cue::Rock);
  // Out of the bottom of the level, back in at the top of the same column.
  if (y + 1 == world.MapHeight && world.Cell(x, ActiveBandTop) == Space) {
    world.SetCell(x, y + 1, Space);
    world.SetCell(x, ActiveBandTop, RockFreeFall);
  }
}

// A free-falling rock about to roll towards `side` (-1 left, +1 right) kills a
// player standing beside it or below the cell it would drop into. The test runs
// whether or not the roll then happens.
void CheckRollKill(World& world, int x, int y, int side) {
  const int sideX = x + side;
  if (world.Cell(sideX, y + 1) == Space && world.IsPlayerAt(sideX, y)) RequestDeath(world, DeathCause::Rock);
  if (world.Cell(sideX, y) == Space && world.IsPlayerAt(sideX, y + 1)) RequestDeath(world, DeathCause::Rock);
}

bool CanRollTo(const World& world, int x, int y, int side) {
  return world.Cell(x + side, y + 1) == Space && world.Cell(x + side, y) == Space;
}

// Cells looked at together when the pass hunts for the next rock of a row.
constexpr int StretchCells = 8;

// Whether some byte of the word equals `code` (exact: codes are below 0x80).
constexpr bool HasByte(std::uint64_t word, char code) {
  constexpr std::uint64_t Ones = 0x0101010101010101ULL;
  constexpr std::uint64_t Highs = 0x8080808080808080ULL;
  const std::uint64_t differences = word ^ (Ones * static_cast<unsigned char>(code));
  return ((differences - Ones) & ~differences & Highs) != 0;
}

// Whether any of the eight cells from `first` on holds a rock, as they are now.
bool AnyRockIn(const char* first) {
  std::uint64_t word = 0;
  std::memcpy(&word, first, sizeof word);
  return HasByte(word, RockAtRest) || HasByte(word, RockStarting) || HasByte(word, RockFreeFall);
}

}  // namespace

void MoveRocks(World& world, GameHost& host) {
  const int lastRow = std::min(world.MapHeight, LastRow);
  const int lastColumn = std::min(world.MapWidth, LastColumn);
  // Bottom row first and right to left, so a rock that falls or rolls right lands
  // in a cell already visited; the skip flag covers a rock that rolls left.
  for (int y = lastRow; y >= ActiveBandTop; --y) {
    bool skipNext = false;
    for (int x = lastColumn; x >= ActiveBandLeft; --x) {
      if (skipNext) {
        skipNext = false;
        continue;
      }
      // Most of a cave holds no rock: eight cells without one are passed at once. The
      // cells ahead in the row change only by a roll to the left, from the cell just
      // done, so looking at the stretch as the pass reaches it misses nothing.
      if (x - (StretchCells - 1) >= ActiveBandLeft && !AnyRockIn(&world.Map[y][x - (StretchCells - 1)])) {
        x -= StretchCells - 1;
        continue;
      }
      const char code = world.Map[y][x];
      if (!Rocks.Contains(code)) continue;

      const char below = world.Cell(x, y + 1);
      if (below == Space) {
        Fall(world, host, x, y, code);
        continue;
      }
      // Falling wins over rolling, and rolling left over rolling right.
      if (RollBaseLeft.Contains(below)) {
        if (code == RockFreeFall) CheckRollKill(world, x, y, -1);
        if (CanRollTo(world, x, y, -1)) {
          world.SetCell(x, y, Space);
          world.SetCell(x - 1, y, code);
          skipNext = true;
          continue;
        }
      }
      if (RollBaseRight.Contains(below)) {
        if (code == RockFreeFall) CheckRollKill(world, x, y, +1);
        if (CanRollTo(world, x, y, +1)) {
          world.SetCell(x, y, Space);
          world.SetCell(x + 1, y, code);
          continue;
        }
      }
      world.Map[y][x] = RockAtRest;
    }
  }
}

}  // namespace gemrush
