#include "sim/Rocks.h"

#include <algorithm>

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
  if (world.Cell(sideX, y + 1) == Space && world.IsPlayerAt(sideX, y)) world.PlayerKilled = true;
  if (world.Cell(sideX, y) == Space && world.IsPlayerAt(sideX, y + 1)) world.PlayerKilled = true;
}

bool CanRollTo(const World& world, int x, int y, int side) {
  return world.Cell(x + side, y + 1) == Space && world.Cell(x + side, y) == Space;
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
