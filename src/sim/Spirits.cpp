/*
 * Moves the active spirits in slot order, each by the direction SpiritHeading returns. Contact
 * with the player is tested at the spirit's old cell, before it moves. The cage is tested at its
 * new cell, and a caught spirit is skipped by every later call.
 */
#include "sim/Spirits.h"

#include <algorithm>

#include "sim/Attempt.h"
#include "world/CellCodes.h"
#include "world/SpiritHeading.h"

namespace gemrush {

void MoveSpirits(World& world, GameHost& host) {
  const int count = std::min(world.SpiritCount, SpiritSlots);
  for (int slot = 1; slot <= count; ++slot) {
    if (!world.SpiritActive[slot]) continue;
    if (world.IsPlayerAt(world.SpiritX[slot], world.SpiritY[slot])) RequestDeath(world, DeathCause::Spirit);
    const Direction heading = SpiritHeading(world, slot);
    // With no heading the spirit stays put and keeps its last SpiritDir.
    if (heading != Direction::None) {
      world.SpiritDir[slot] = heading;
      world.SpiritX[slot] += StepOf(heading).X;
      world.SpiritY[slot] += StepOf(heading).Y;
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
