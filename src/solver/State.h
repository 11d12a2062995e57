#pragma once

#include <array>
#include <compare>
#include <cstdint>

#include "world/World.h"

namespace gemrush {

// A cell of the grid, (column, row).
struct CellPosition {
  int X = 0;
  int Y = 0;
  auto operator<=>(const CellPosition&) const = default;
};

// The four directions a cell has neighbours in, in the order of their codes.
inline constexpr std::array<Direction, DirectionCount> SideSteps = {Direction::Left, Direction::Up, Direction::Right,
                                                                    Direction::Down};

constexpr CellPosition Beside(CellPosition cell, Direction direction) {
  return {cell.X + StepOf(direction).X, cell.Y + StepOf(direction).Y};
}

// What is left to do in a level; the autoplayer makes progress when one count drops.
struct Tally {
  int DiamondsLeft = 0;
  int Safes = 0;
  int Cages = 0;
};

Tally TallyOf(const World& world);

// The tally after a move from a position with tally `before`: the safes and cages
// are counted again only when the move opened some.
Tally TallyAfter(const Tally& before, const World& world, bool openedSafesOrCage);

// Whether `after` has collected a diamond, opened the safes or seen a cage opened
// since `before`.
bool IsProgress(const Tally& before, const Tally& after);

// Whether the player itself took something: a diamond, or the key that opened the
// safes. A cage is opened by a spirit.
bool IsCollected(const Tally& before, const Tally& after);

// Whether some cell holds a rock in one world and none in the other.
bool RocksMoved(const World& before, const World& after);

// A 64-bit fingerprint of everything the rules read between two moves: the cells of
// the level, the player, the spirits and the counters. Two positions with the same
// fingerprint play on alike, so the search keeps only the first it meets.
std::uint64_t StateFingerprint(const World& world);

}  // namespace gemrush
