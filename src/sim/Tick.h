#pragma once

#include "sim/ControlSet.h"
#include "sim/GameHost.h"
#include "world/World.h"

namespace gemrush {

// One game tick, always in this order: rocks, controls, the host's message pump,
// the animation and spirit dividers (spirits move every fourth tick), a re-check of
// a step not yet begun, the redraw, the head check, one stage of the player's step.
// `held` is the controls as they stand when the tick begins: nothing can change them
// before the controls are read.
void RunTick(World& world, GameHost& host, ControlSet held);

// Step 4 of the tick: AnimFrame advances every third tick, spirits move every fourth.
void AdvanceDividers(World& world, GameHost& host);

}  // namespace gemrush
