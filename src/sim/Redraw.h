#pragma once

#include "sim/GameHost.h"
#include "world/World.h"

namespace gemrush {

// Whether an active spirit stands in the player's cell.
bool SpiritTouchesPlayer(const World& world);

// Keeps the view's offset within one cell either way.
void ClampScroll(World& world);

// One redraw and what it decides besides its pixels, in the order the draw has
// always found them: the scroll is clamped, a spirit in the player's cell requests
// the death, the host composes and shows the frame, and a redraw that shows the
// player carries out a requested death. Drawing is set throughout, so that a redraw
// reached from inside the host's frame is skipped by its caller.
void Redraw(World& world, GameHost& host, FrameKind kind);

}  // namespace gemrush
