/*
 * Checks MoveRocks against a plain reference pass over random caves. The reference scans from the
 * last row up and from the last column leftwards. A rock that falls or rolls right therefore lands
 * in a cell already visited this pass. A rock rolled left lands in the next cell to visit, which
 * skipNext passes over so the rock moves once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>

#include "play/RecordingHost.h"
#include "sim/Rocks.h"
#include "world/CellCodes.h"

namespace gemrush {
namespace {

// The rock pass as first written, one cell at a time: the reference the faster pass
// must match cell for cell.
void ReferenceFall(World& world, GameHost& host, int x, int y, char code) {
  world.SetCell(x, y, Space);
  // A rock leaving rest, or one that lands on a rock two cells down, is marked as starting; any
  // other rock falls freely. Only a rock leaving rest plays the cue.
  const bool startsOrLandsOnRock = code == RockAtRest || Rocks.Contains(world.Cell(x, y + 2));
  world.SetCell(x, y + 1, startsOrLandsOnRock ? RockStarting : RockFreeFall);
  if (code == RockAtRest) host.PlayCue(Cue::Rock);
  // A rock reaching MapHeight reappears at the band's top when that cell is free. Rows are scanned
  // upwards, so the rock is visited again in the same pass.
  if (y + 1 == world.MapHeight && world.Cell(x, ActiveBandTop) == Space) {
    world.SetCell(x, y + 1, Space);
    world.SetCell(x, ActiveBandTop, RockFreeFall);
  }
}

// Kills a player beside the rock when space lies below that side, or a player diagonally below
// when the cell beside the rock is space.
void ReferenceRollKill(World& world, int x, int y, int side) {
  const int sideX = x + side;
  if (world.Cell(sideX, y + 1) == Space && world.IsPlayerAt(sideX, y)) world.PlayerKilled = true;
  if (world.Cell(sideX, y) == Space && world.IsPlayerAt(sideX, y + 1)) world.PlayerKilled = true;
}

bool ReferenceCanRoll(const World& world, int x, int y, int side) {
  return world.Cell(x + side, y + 1) == Space && world.Cell(x + side, y) == Space;
}

void ReferenceMoveRocks(World& world, GameHost& host) {
  // Both limits are clamped to the grid, so larger caves are scanned only up to its last row and
  // column.
  const int lastRow = std::min(world.MapHeight, LastRow);
  const int lastColumn = std::min(world.MapWidth, LastColumn);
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
        ReferenceFall(world, host, x, y, code);
        continue;
      }
      if (RollBaseLeft.Contains(below)) {
        // Only a free-falling rock kills, and the check comes before the roll, so it kills even
        // when the player's cell blocks the roll.
        if (code == RockFreeFall) ReferenceRollKill(world, x, y, -1);
        if (ReferenceCanRoll(world, x, y, -1)) {
          world.SetCell(x, y, Space);
          world.SetCell(x - 1, y, code);
          skipNext = true;
          continue;
        }
      }
      if (RollBaseRight.Contains(below)) {
        if (code == RockFreeFall) ReferenceRollKill(world, x, y, +1);
        if (ReferenceCanRoll(world, x, y, +1)) {
          world.SetCell(x, y, Space);
          world.SetCell(x + 1, y, code);
          continue;
        }
      }
      // A rock that neither fell nor rolled comes to rest, which also stops rocks that were
      // moving.
      world.Map[y][x] = RockAtRest;
    }
  }
}

// Random caves, dense and sparse in rocks, some as wide and tall as the grid (so
// that rocks wrap from the bottom and roll past the last column), played for many
// passes by both: every cell, the player's fate and the cues agree after each pass.
TEST(MoveRocks, MatchesTheCellByCellPassOnRandomCaves) {
  constexpr std::array<char, 16> Codes = {' ', ' ', ' ', ' ', 'O', 'O', '*', '&',
                                          'd', 'e', '#', '(', ')', '{', '-', '@'};
  std::mt19937_64 random(20261217);
  for (int cave = 0; cave < 300; ++cave) {
    World world;
    // Sizes can reach three past the grid's last row and column, so the tests reach the clamps and
    // the bottom wrap.
    world.MapWidth = std::uniform_int_distribution<int>(6, LastColumn + 3)(random);
    world.MapHeight = std::uniform_int_distribution<int>(6, LastRow + 3)(random);
    const int rockShare = std::uniform_int_distribution<int>(0, 100)(random);
    for (int y = FirstRow; y <= LastRow; ++y) {
      for (int x = FirstColumn; x <= LastColumn; ++x) {
        const bool rocky = std::uniform_int_distribution<int>(0, 99)(random) < rockShare;
        // A rocky cell draws only from indices 4 to 7. Other cells draw from the whole table,
        // where a quarter of the entries are spaces.
        world.Map[y][x] = rocky ? Codes[std::uniform_int_distribution<std::size_t>(4, 7)(random)]
                                : Codes[std::uniform_int_distribution<std::size_t>(0, Codes.size() - 1)(random)];
      }
    }
    world.PlayerX = std::uniform_int_distribution<int>(ActiveBandLeft, LastColumn)(random);
    world.PlayerY = std::uniform_int_distribution<int>(ActiveBandTop, LastRow)(random);
    world.Map[world.PlayerY][world.PlayerX] = PlayerCell;
    World reference = world;
    RecordingHost host;
    RecordingHost referenceHost;
    for (int pass = 0; pass < 40; ++pass) {
      MoveRocks(world, host);
      ReferenceMoveRocks(reference, referenceHost);
      ASSERT_EQ(world.Map, reference.Map) << "cave " << cave << ", pass " << pass;
      ASSERT_EQ(world.PlayerKilled, reference.PlayerKilled) << "cave " << cave << ", pass " << pass;
      ASSERT_EQ(host.Cues, referenceHost.Cues) << "cave " << cave << ", pass " << pass;
    }
  }
}

}  // namespace
}  // namespace gemrush
