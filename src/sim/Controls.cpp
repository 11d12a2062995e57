#include "sim/Controls.h"

#include "world/CellCodes.h"

namespace gemrush {

namespace {

// While walking, the two directions across the current one, in the order tested;
// a later test overwrites an earlier one.
constexpr std::array<std::array<int, 2>, 5> CrossingTurns = {{
    {DirNone, DirNone},
    {DirUp, DirDown},      // walking left
    {DirLeft, DirRight},   // walking up
    {DirDown, DirUp},      // walking right
    {DirRight, DirLeft},   // walking down
}};

// Standing still, the directions are tried in this order and the last open one wins.
constexpr std::array<int, 4> StandingOrder = {DirUp, DirDown, DirLeft, DirRight};

void ReadStanding(World& world) {
  world.MoveProgress = 0;
  for (int direction : StandingOrder) {
    if (IsDirectionPressed(world.KeyState, direction) && CanMove(world, direction)) world.MoveDir = direction;
  }
  if (IsKeyDown(world.KeyState, KeyEscape)) world.PlayerKilled = true;
  if (world.MoveDir == DirLeft || world.MoveDir == DirRight) world.Facing = world.MoveDir;
  // The tests of other directions may have changed PushRock: describe the chosen one.
  if (!CanMove(world, world.MoveDir)) world.MoveDir = DirNone;
}

void ReadMoving(World& world) {
  if (IsKeyDown(world.KeyState, KeyEscape)) world.PlayerKilled = true;
  const int current = world.MoveDir;
  const bool nothingQueued = world.NextDir == DirNone;
  bool keyTaken = false;
  auto queue = [&](int direction) {
    world.NextDir = direction;
    keyTaken = true;
  };
  if (nothingQueued && IsDirectionPressed(world.KeyState, current)) queue(current);
  // No turning back towards where the last completed step came from.
  const int back = Opposite(current);
  if (world.LastDir != back && IsDirectionPressed(world.KeyState, back)) queue(back);
  for (int turn : CrossingTurns[current]) {
    if (IsDirectionPressed(world.KeyState, turn)) queue(turn);
  }
  if (!keyTaken && world.NextDir == current) world.NextDir = DirNone;
}

}  // namespace

bool IsDirectionPressed(const KeySnapshot& keys, int direction) {
  for (const KeyBinding& binding : KeyBindings) {
    if (binding.Direction == direction) return IsKeyDown(keys, binding.Codes[0]) || IsKeyDown(keys, binding.Codes[1]);
  }
  return false;
}

bool CanMove(World& world, int direction) {
  world.PushRock = false;
  char target = Space;
  char beyond = '#';
  const int x = world.PlayerX;
  const int y = world.PlayerY;
  switch (direction) {
    case DirLeft:
      target = world.Cell(x - 1, y);
      beyond = world.Cell(x - 2, y);
      break;
    case DirRight:
      target = world.Cell(x + 1, y);
      beyond = world.Cell(x + 2, y);
      break;
    case DirUp:
      target = world.Cell(x, y - 1);
      break;
    case DirDown:
      target = world.Cell(x, y + 1);
      break;
    default:
      break;
  }
  if (Rocks.Contains(target) && beyond == Space) {
    world.PushRock = true;
    return true;
  }
  return !BlocksPlayer.Contains(target);
}

void ReadControls(World& world, GameHost& host) {
  if (!world.LevelReady) return;
  host.ReadKeyboard(world.KeyState);
  if (world.MoveDir == DirNone) {
    ReadStanding(world);
  } else {
    ReadMoving(world);
  }
}

}  // namespace gemrush
