#pragma once

#include <algorithm>

#include "world/World.h"

namespace gemrush {

// Rocks fall and wrap over rows 3 to MapHeight + 1 and roll one column past
// MapWidth; counting or comparing what they can change covers that band, from
// column 1.
inline int LastBandRow(const World& world) { return std::min(world.MapHeight + 1, LastRow); }
inline int LastBandColumn(const World& world) { return std::min(world.MapWidth + 1, LastColumn); }

// Whether some cell of the band holds a rock in one world and none in the other.
bool RocksMoved(const World& before, const World& after);

}  // namespace gemrush
