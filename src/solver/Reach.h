#pragma once

#include "solver/Distances.h"
#include "world/World.h"

namespace gemrush {

// The cells the player can reach with the rocks as they lie. A resting rock stands
// in the way until the player could make it move: by clearing the cell under it, by
// pushing it from a reachable side into a free cell, or by clearing the cells it
// would roll over. Safes give way once the key is within reach; cages are taken as
// open; transporters are ridden and then walked through (see StepsFromPlayer). Where
// a moved rock lands is not followed, so the answer leans to the hopeful side: what
// it calls out of reach is stuck for good.
CellGrid<bool> ReachedPastRocks(const World& world);

}  // namespace gemrush
