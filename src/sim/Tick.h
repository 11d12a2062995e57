#pragma once

#include "sim/GameHost.h"
#include "view/BackBuffer.h"
#include "view/SpriteSet.h"
#include "world/World.h"

namespace gemrush {

// Everything a tick draws with.
struct Screen {
  const SpriteSet& Sprites;
  BackBuffer& Buffer;
};

// One game tick, always in this order: rocks, controls, the host's message pump,
// the animation and spirit dividers (spirits move every fourth tick), a re-check of
// a step not yet begun, the redraw, the head check, one stage of the player's step.
void RunTick(World& world, GameHost& host, Screen screen);

// Step 4 of the tick: AnimFrame advances every third tick, spirits move every fourth.
void AdvanceDividers(World& world, GameHost& host);

}  // namespace gemrush
