#pragma once

#include "sim/GameHost.h"
#include "world/World.h"

namespace gemrush {

// One pass of rock physics over the grid, in place: every rock falls, rolls or
// settles at most once (a rock wrapping from the bottom to row 3 may fall again).
void MoveRocks(World& world, GameHost& host);

}  // namespace gemrush
