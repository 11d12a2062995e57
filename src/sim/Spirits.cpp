#include "sim/Spirits.h"

#include <algorithm>
#include <array>

#include "sim/Controls.h"
#include "world/CellCodes.h"

namespace gemrush {

namespace {

constexpr int LeftTurn(int direction) { return direction == DirLeft ? DirDown : direction - 1; }
constexpr int RightTurn(int direction) { return direction == DirDown ? DirLeft : direction + 1; }

void MoveOneCell(World& world, int slot, int direction) {
  switch (direction) {
    case DirLeft: --world.SpiritX[slot]; break;
    case DirUp: --world.SpiritY[slot]; break;
    case DirRight: ++world.SpiritX[slot]; break;
    case DirDown: ++world.SpiritY[slot]; break;
    default: break;
  }
}

}  // namespace

bool SpiritCanMove(const World& world, int x, int y, int direction) {
  char target = '#';
  switch (direction) {
    case DirLeft:
      if (x > LevelLeft) target = world.Cell(x - 1, y);
      break;
    case DirUp:
      if (y > LevelTop) target = world.Cell(x, y - 1);
      break;
    case DirRight:
      if (x < world.MapWidth) target = world.Cell(x + 1, y);
      break;
    case DirDown:
      if (y < world.MapHeight - LevelBottomMargin) target = world.Cell(x, y + 1);
      break;
    default:
      return false;
  }
  return !BlocksSpirit.Contains(target);
}

int SpiritHeading(const World& world, int slot) {
  const int facing = world.SpiritDir[slot];
  const std::array<int, 4> preference = {LeftTurn(facing), facing, RightTurn(facing), Opposite(facing)};
  for (int direction : preference) {
    if (SpiritCanMove(world, world.SpiritX[slot], world.SpiritY[slot], direction)) return direction;
  }
  return DirNone;
}

void MoveSpirits(World& world, GameHost& host) {
  const int count = std::min(world.SpiritCount, SpiritSlots);
  for (int slot = 1; slot <= count; ++slot) {
    if (!world.SpiritActive[slot]) continue;
    if (world.IsPlayerAt(world.SpiritX[slot], world.SpiritY[slot])) world.PlayerKilled = true;
    const int heading = SpiritHeading(world, slot);
    if (heading != DirNone) {
      world.SpiritDir[slot] = heading;
      MoveOneCell(world, slot, heading);
    }
    const int x = world.SpiritX[slot];
    const int y = world.SpiritY[slot];
    if (world.Cell(x, y) == Cage) {
      world.SetCell(x, y, Diamond);
      world.SpiritActive[slot] = false;
      host.PlayCue(Cue::Cage);
    }
  }
}

}  // namespace gemrush
