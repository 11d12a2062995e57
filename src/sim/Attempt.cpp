#include "sim/Attempt.h"

#include "world/CellCodes.h"

namespace gemrush {

namespace {

// KillPlayer and LevelComplete both leave the view unscrolled, facing right, with
// the shared animation counter ready to count the death frames from 1.
void HaltPlayer(World& world) {
  world.ScrollX = 0;
  world.ScrollY = 0;
  world.Facing = Direction::Right;
  world.AnimFrame = 1;
}

}  // namespace

void RequestDeath(World& world, DeathCause cause) {
  if (!world.PlayerKilled) world.KilledBy = cause;
  world.PlayerKilled = true;
}

void KillPlayer(World& world, GameHost& host) {
  HaltPlayer(world);
  // The death ends any step under way: the rest of the tick must not complete it and
  // leave the player's marker, or a skull entered, in a cell nobody stands in.
  world.MoveDir = Direction::None;
  const int x = world.PlayerX;
  const int y = world.PlayerY;
  if (world.Cell(x, y) == PlayerCell) world.SetCell(x, y, Space);
  if (world.DiedOnSkull) {
    world.SetCell(x, y, Skull);
    world.DiedOnSkull = false;
  }
  if (world.DiedUnderRock) {
    world.SetCell(x, y, RockAtRest);
    world.DiedUnderRock = false;
  }
  host.PlayCue(Cue::Die);
  host.PlayerDied();
}

void LevelComplete(World& world, GameHost& host) {
  HaltPlayer(world);
  host.PlayCue(Cue::End);
  host.LevelCompleted();
}

void ResumeLevelState(World& world) {
  world.PlayerX = world.StartX;
  world.PlayerY = world.StartY;
  world.PlayerKilled = false;
  world.KilledBy = DeathCause::None;
  world.MoveDir = Direction::None;
  world.NextDir = Direction::None;
  world.ScrollX = 0;
  world.ScrollY = 0;
}

}  // namespace gemrush
