/*
 * Prepares the grid and per-level fields of a World. The constructor and ReadLevelFile call the
 * same two helpers, ClearMap for the cells and ResetLevelState for everything else. LayRow then
 * writes text rows into the cleared grid.
 */
#include "world/World.h"

#include <algorithm>

namespace gemrush {

World::World() {
  ClearMap(*this);
  ResetLevelState(*this);
}

void ClearMap(World& world) {
  for (int y = FirstRow; y <= LastRow; ++y) {
    // Starting at FirstColumn leaves padding column 0 untouched.
    std::fill(world.Map[y].begin() + FirstColumn, world.Map[y].end(), ' ');
  }
}

void ResetLevelState(World& world) {
  world.PlayerKilled = false;
  world.KilledBy = DeathCause::None;
  world.DiedOnSkull = false;
  // A level laid between a crush and its death must not leave the rock behind on a
  // later death in the new level.
  world.DiedUnderRock = false;
  world.AnimTick = 0;
  world.SpiritTick = 0;
  world.Drawing = false;
  world.LevelReady = false;
  world.DiamondsLeft = 0;
  // Placeholder bounds, which SetFileLevelBounds replaces for a level read from a file.
  world.MapWidth = 1;
  world.MapHeight = 1;
  world.Facing = Direction::Right;
  world.LastDir = Direction::Right;
  world.WalkFrame = 1;
  world.AnimFrame = 1;
  // The tables are 1-based, so slot 0 is skipped.
  for (int slot = 1; slot <= SpiritSlots; ++slot) {
    world.SpiritActive[slot] = false;
    world.SpiritX[slot] = 1;
    world.SpiritY[slot] = 1;
    world.SpiritDir[slot] = Direction::Left;
  }
  for (int target = 1; target <= TransporterCount; ++target) {
    world.TargetX[target] = 5;
    world.TargetY[target] = 5;
  }
  world.PlayerX = 5;
  world.PlayerY = 5;
  world.StartX = 5;
  world.StartY = 5;
  world.ScrollX = 0;
  world.ScrollY = 0;
  world.MoveDir = Direction::None;
  world.MoveProgress = 0;
  world.NextDir = Direction::None;
  world.PushRock = false;
}

void LayRow(World& world, int y, std::string_view text) {
  // Rows outside the grid are dropped, as SetCell drops its writes.
  if (y < FirstRow || y > LastRow) return;
  // At most LastColumn characters are copied, so a 120-character text fills only columns 1 to 100
  // and cannot run past the row.
  const auto length = std::min<std::size_t>(text.size(), LastColumn);
  std::copy_n(text.begin(), length, world.Map[y].begin() + FirstColumn);
}

}  // namespace gemrush
