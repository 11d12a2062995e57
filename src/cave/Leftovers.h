#pragma once

#include <set>
#include <string_view>
#include <vector>

#include "cave/CellPosition.h"
#include "cave/Reach.h"
#include "world/World.h"

namespace gemrush {

// Something the level still asks for: a diamond, a safe, a cage, or the key while
// safes are shut.
struct Leftover {
  // The cell's name as the player knows it (TileNames).
  std::string_view Kind;
  CellPosition Cell;
};

// Every leftover where the level's scan counts diamonds, in reading order.
std::vector<Leftover> LeftoversOf(const World& world);

// The leftovers that no way leads to from where the player stands, even if every
// rock moved aside, every safe opened and every cage turned into a diamond: walls
// and bombs alone keep them out of reach. In reading order.
std::vector<Leftover> WalledInLeftovers(const World& world);

// Whether some leftover is walled in.
bool AnyWalledIn(const World& world);

// The cells of the leftovers the player cannot reach with the rocks as they lie.
std::set<CellPosition> BlockedLeftovers(const World& world, StepsUnderRocks downSteps = StepsUnderRocks::Allowed);

// How many diamonds and keys the player can walk to with every rock standing where
// it lies, as a wall: the count drops when rocks come to rest across a way.
int OpenLeftovers(const World& world);

}  // namespace gemrush
