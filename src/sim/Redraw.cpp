/*
 * Wraps the host's frame with the decisions a redraw makes. The scroll clamp and spirit contact
 * test come before ShowFrame, and a pending death is carried out only afterwards, for a frame that
 * shows the player.
 */
#include "sim/Redraw.h"

#include <algorithm>

#include "sim/Attempt.h"

namespace gemrush {

bool SpiritTouchesPlayer(const World& world) {
  const int count = std::min(world.SpiritCount, SpiritSlots);
  // Slots are numbered from 1, up to SpiritCount capped at SpiritSlots.
  for (int slot = 1; slot <= count; ++slot) {
    if (world.SpiritActive[slot] && world.IsPlayerAt(world.SpiritX[slot], world.SpiritY[slot])) return true;
  }
  return false;
}

void ClampScroll(World& world) {
  world.ScrollX = std::clamp(world.ScrollX, -CellPixels, CellPixels);
  world.ScrollY = std::clamp(world.ScrollY, -CellPixels, CellPixels);
}

void Redraw(World& world, GameHost& host, FrameKind kind) {
  world.Drawing = true;
  ClampScroll(world);
  if (SpiritTouchesPlayer(world)) RequestDeath(world, DeathCause::Spirit);
  host.ShowFrame(kind);
  world.Drawing = false;
  if (world.PlayerKilled && kind == FrameKind::WithPlayer) KillPlayer(world, host);
}

}  // namespace gemrush
