#include "sim/Controls.h"

#include "sim/Attempt.h"
#include "world/CellCodes.h"

namespace gemrush {

namespace {

// While walking, the two directions across the current one, in the order tested;
// a later test overwrites an earlier one.
constexpr std::array<std::array<Direction, 2>, DirectionCount + 1> CrossingTurns = {{
    {Direction::None, Direction::None},
    {Direction::Up, Direction::Down},     // walking left
    {Direction::Left, Direction::Right},  // walking up
    {Direction::Down, Direction::Up},     // walking right
    {Direction::Right, Direction::Left},  // walking down
}};

// Standing still, the directions are tried in this order and the last open one wins.
constexpr std::array<Direction, DirectionCount> StandingOrder = {Direction::Up, Direction::Down, Direction::Left,
                                                                 Direction::Right};

// Whether the control that walks that way is held; never for no direction.
bool IsDirectionHeld(ControlSet held, Direction direction) {
  switch (direction) {
    case Direction::Left: return held.Has(Control::Left);
    case Direction::Up: return held.Has(Control::Up);
    case Direction::Right: return held.Has(Control::Right);
    case Direction::Down: return held.Has(Control::Down);
    case Direction::None: break;
  }
  return false;
}

void ReadStanding(World& world, ControlSet held) {
  world.MoveProgress = 0;
  for (Direction direction : StandingOrder) {
    if (IsDirectionHeld(held, direction) && CanMove(world, direction)) world.MoveDir = direction;
  }
  if (held.Has(Control::GiveUp)) RequestDeath(world, DeathCause::GiveUp);
  if (IsSideways(world.MoveDir)) world.Facing = world.MoveDir;
  // The tests of other directions may have changed PushRock: describe the chosen one.
  if (!CanMove(world, world.MoveDir)) world.MoveDir = Direction::None;
}

void ReadMoving(World& world, ControlSet held) {
  if (held.Has(Control::GiveUp)) RequestDeath(world, DeathCause::GiveUp);
  const Direction current = world.MoveDir;
  const bool nothingQueued = world.NextDir == Direction::None;
  bool keyTaken = false;
  auto queue = [&](Direction direction) {
    world.NextDir = direction;
    keyTaken = true;
  };
  if (nothingQueued && IsDirectionHeld(held, current)) queue(current);
  // No turning back towards where the last completed step came from.
  const Direction back = Opposite(current);
  if (world.LastDir != back && IsDirectionHeld(held, back)) queue(back);
  for (Direction turn : CrossingTurns[Code(current)]) {
    if (IsDirectionHeld(held, turn)) queue(turn);
  }
  if (!keyTaken && world.NextDir == current) world.NextDir = Direction::None;
}

}  // namespace

bool CanMove(World& world, Direction direction) {
  world.PushRock = false;
  if (direction == Direction::None) return true;
  const Step step = StepOf(direction);
  const char target = world.Cell(world.PlayerX + step.X, world.PlayerY + step.Y);
  // Only a step sideways pushes: up and down, a rock blocks.
  if (IsSideways(direction) && Rocks.Contains(target) &&
      world.Cell(world.PlayerX + 2 * step.X, world.PlayerY) == Space) {
    world.PushRock = true;
    return true;
  }
  return !BlocksPlayer.Contains(target);
}

void ReadControls(World& world, ControlSet held) {
  if (!world.LevelReady) return;
  if (world.MoveDir == Direction::None) {
    ReadStanding(world, held);
  } else {
    ReadMoving(world, held);
  }
}

}  // namespace gemrush
