#pragma once

#include "world/World.h"

namespace gemrush {

// The cave once the rocks under way have come to rest, the player standing still:
// what the rocks shut off shows only then. Rocks that go round for ever (out of the
// bottom and in at the top) are left where they stand after twice the cave's height
// in rock passes.
World WithRocksSettled(const World& world);

}  // namespace gemrush
