#pragma once

#include "sim/GameHost.h"
#include "world/World.h"

namespace gemrush {

// Moves every active spirit one cell by its heading (see SpiritHeading); a spirit
// that enters a cage is caught and the cage becomes a diamond. May request the
// player's death, never clears it.
void MoveSpirits(World& world, GameHost& host);

}  // namespace gemrush
