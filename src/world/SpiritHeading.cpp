/*
 * Chooses a spirit's next move. SpiritHeading tries four directions in wall-on-the-left order and
 * asks SpiritCanMove about each one; SpiritCanMove checks the level edges first and then whether
 * the target cell blocks spirits.
 */
#include "world/SpiritHeading.h"

#include <array>

#include "world/CellCodes.h"

namespace gemrush {

bool SpiritCanMove(const World& world, int x, int y, Direction direction) {
  // The level area's edges count as walls.
  bool inside = false;
  // The edge test is needed because World::Cell reads space past the grid, so the cell test alone
  // would let a spirit step out.
  switch (direction) {
    case Direction::Left: inside = x > LevelLeft; break;
    case Direction::Up: inside = y > LevelTop; break;
    case Direction::Right: inside = x < world.MapWidth; break;
    case Direction::Down: inside = y < world.MapHeight - LevelBottomMargin; break;
    case Direction::None: return false;
  }
  const Step step = StepOf(direction);
  return inside && !BlocksSpirit.Contains(world.Cell(x + step.X, y + step.Y));
}

Direction SpiritHeading(const World& world, int slot) {
  const Direction facing = world.SpiritDir[slot];
  const std::array<Direction, DirectionCount> preference = {LeftTurn(facing), facing, RightTurn(facing),
                                                            Opposite(facing)};
  for (Direction direction : preference) {
    if (SpiritCanMove(world, world.SpiritX[slot], world.SpiritY[slot], direction)) return direction;
  }
  // None when all four directions are blocked.
  return Direction::None;
}

}  // namespace gemrush
