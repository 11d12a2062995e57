#pragma once

#include <map>
#include <set>

#include "cave/CellPosition.h"
#include "world/World.h"

namespace gemrush {

// Where the spirits are headed if the cave stays as it is: for every cage that some
// spirit will walk into, the number of spirit moves until the first does. Each
// spirit is followed alone with the real spirit pass until it is caught or comes
// back to a place and heading it had before, from where it only goes round again.
using CageForecast = std::map<CellPosition, int>;

CageForecast ForecastCages(const World& world);

// The rocks, diamonds, keys and transporters beside the ways the spirits go round,
// followed as above: clearing one of them is what sends a spirit another way.
std::set<CellPosition> SpiritWayBlockers(const World& world);

}  // namespace gemrush
