#pragma once

#include "cave/CellGrid.h"
#include "world/World.h"

namespace gemrush {

// How the reach treats a player under a resting rock. Allowed: every step counts,
// the hopeful answer. Guarded: a step down brings the rock down on the player's
// head, so it counts only once the rock can leave another way first (pushed or
// rolled aside, or fallen through the cell once the player has stepped aside), and
// a cell cleared under a rock takes that rock before any other can be pushed or
// roll into it. Guarded tells where the player is held under rocks.
enum class StepsUnderRocks { Allowed, Guarded };

// The cells the player can reach with the rocks as they lie. A resting rock stands
// in the way until the player could make it move: by clearing the cell under it, by
// pushing it from a reachable side into a free cell, or by clearing the cells it
// would roll over. Safes give way once the key is within reach; cages are taken as
// open; transporters are ridden and then walked through (see StepsFromPlayer). Where
// a moved rock lands is not followed, so the answer leans to the hopeful side: what
// it calls out of reach is stuck for good.
CellGrid<bool> ReachedPastRocks(const World& world, StepsUnderRocks downSteps = StepsUnderRocks::Allowed);

}  // namespace gemrush
