#pragma once

#include "world/World.h"

namespace gemrush {

// Whether a spirit at (x, y) may move one cell in `direction`; spirits never leave
// the level area, whatever its walls leave open.
bool SpiritCanMove(const World& world, int x, int y, Direction direction);

// The direction spirit `slot` takes at its next move, keeping a wall on its left:
// the left turn, else straight on, else the right turn, else back; none when boxed
// in. The spirit pass moves by it, and the view glides the spirit towards it.
Direction SpiritHeading(const World& world, int slot);

}  // namespace gemrush
