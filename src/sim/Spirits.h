#pragma once

#include "sim/GameHost.h"
#include "world/World.h"

namespace gemrush {

// Whether a spirit at (x, y) may move one cell in `direction`; spirits never leave
// the level area, whatever its walls leave open.
bool SpiritCanMove(const World& world, int x, int y, int direction);

// The direction spirit `slot` takes at its next move, keeping a wall on its left:
// the left turn, else straight on, else the right turn, else back; DirNone when
// boxed in. The renderer asks the same question to glide the spirit.
int SpiritHeading(const World& world, int slot);

// Moves every active spirit one cell; a spirit that enters a cage is caught and the
// cage becomes a diamond. May request the player's death, never clears it.
void MoveSpirits(World& world, GameHost& host);

}  // namespace gemrush
