#pragma once

#include <array>
#include <compare>

#include "world/Direction.h"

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

}  // namespace gemrush
