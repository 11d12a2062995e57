#pragma once

#include "sim/GameHost.h"
#include "world/World.h"

namespace gemrush {

// One game tick, always in this order: rocks, controls, the host's message pump,
// the animation and spirit dividers (spirits move every fourth tick), a re-check of
// a step not yet begun, the redraw, the head check, one stage of the player's step.
// `keys` is the keyboard as it stands when the tick begins: nothing can change it
// before the controls read it.
void RunTick(World& world, GameHost& host, const KeySnapshot& keys);

// Step 4 of the tick: AnimFrame advances every third tick, spirits move every fourth.
void AdvanceDividers(World& world, GameHost& host);

}  // namespace gemrush
