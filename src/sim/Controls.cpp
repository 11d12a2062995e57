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

void ReadStanding(World& world, const KeySnapshot& keys) {
  world.MoveProgress = 0;
  for (Direction direction : StandingOrder) {
    if (IsDirectionPressed(keys, direction) && CanMove(world, direction)) world.MoveDir = direction;
  }
  if (IsControlPressed(keys, Control::GiveUp)) RequestDeath(world, DeathCause::GiveUp);
  if (IsSideways(world.MoveDir)) world.Facing = world.MoveDir;
  // The tests of other directions may have changed PushRock: describe the chosen one.
  if (!CanMove(world, world.MoveDir)) world.MoveDir = Direction::None;
}

void ReadMoving(World& world, const KeySnapshot& keys) {
  if (IsControlPressed(keys, Control::GiveUp)) RequestDeath(world, DeathCause::GiveUp);
  const Direction current = world.MoveDir;
  const bool nothingQueued = world.NextDir == Direction::None;
  bool keyTaken = false;
  auto queue = [&](Direction direction) {
    world.NextDir = direction;
    keyTaken = true;
  };
  if (nothingQueued && IsDirectionPressed(keys, current)) queue(current);
  // No turning back towards where the last completed step came from.
  const Direction back = Opposite(current);
  if (world.LastDir != back && IsDirectionPressed(keys, back)) queue(back);
  for (Direction turn : CrossingTurns[Code(current)]) {
    if (IsDirectionPressed(keys, turn)) queue(turn);
  }
  if (!keyTaken && world.NextDir == current) world.NextDir = Direction::None;
}

}  // namespace

std::optional<KeyBinding> BindingOfLetter(char letter) {
  for (const KeyBinding& binding : KeyBindings) {
    if (binding.ScriptLetter == letter) return binding;
  }
  return std::nullopt;
}

bool IsControlPressed(const KeySnapshot& keys, Control control) {
  for (const KeyBinding& binding : KeyBindings) {
    if (binding.Action == control) return IsKeyDown(keys, binding.Codes[0]) || IsKeyDown(keys, binding.Codes[1]);
  }
  return false;
}

bool IsDirectionPressed(const KeySnapshot& keys, Direction direction) {
  switch (direction) {
    case Direction::Left: return IsControlPressed(keys, Control::Left);
    case Direction::Up: return IsControlPressed(keys, Control::Up);
    case Direction::Right: return IsControlPressed(keys, Control::Right);
    case Direction::Down: return IsControlPressed(keys, Control::Down);
    case Direction::None: break;
  }
  return false;
}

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

void ReadControls(World& world, const KeySnapshot& keys) {
  if (!world.LevelReady) return;
  if (world.MoveDir == Direction::None) {
    ReadStanding(world, keys);
  } else {
    ReadMoving(world, keys);
  }
}

}  // namespace gemrush
