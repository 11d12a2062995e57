#pragma once

#include <functional>
#include <limits>
#include <span>
#include <vector>

#include "cave/CellGrid.h"
#include "cave/CellPosition.h"
#include "world/World.h"

namespace gemrush {

inline constexpr int NoPath = std::numeric_limits<int>::max();

// The autoplayer's sense of direction: for every cell, the steps to the nearest
// target over the cave as it stands now. Safes, cages and skulls count as walls;
// a rock counts as a few steps, since it may be pushed aside or fall away; a
// transporter carries the player to its destination, and once ridden is an empty
// cell to walk through. Spirits are left out: the search meets them in the real
// ticks. NoPath where no target can be reached.
// A target may be given a head start: the steps it counts as further off than it is.
CellGrid<int> StepsToTargets(const World& world, std::span<const CellPosition> targets,
                             const std::function<int(CellPosition)>& headStart = {});

// The player is held to columns 6..MapWidth and rows 6..MapHeight - 3.
bool IsInPlayerArea(const World& world, CellPosition cell);

// The cells where one step from `from`, a place outside the player area, can set the
// player down. The player starts outside when the level has no "R" (at (5, 5)) and
// lands outside after a transporter whose destination letter is missing (at (5, 5),
// where every destination is until the level's scan finds its letter).
// The game then checks only the cell ahead before stepping, and after the step holds
// the player to the area (ClampToLevelArea): it lands on the area's nearest cell,
// whatever that holds, a wall included.
std::vector<CellPosition> LandingsFromOutside(const World& world, CellPosition from);

// Where the player stands after coming to a cell.
struct Arrival {
  CellPosition Landing;
  int ExtraSteps = 0;
  // Set down from outside on a wall, where it stands all the same.
  bool InWall = false;
};

// That cell, or, for a place outside the area, wherever the next step sets the player
// down (one step more).
std::vector<Arrival> ArrivalsAt(const World& world, CellPosition cell);

// Where a ride on the transporter in this cell sets the player down: its destination,
// or, when the destination letter is missing, wherever the next step from (5, 5) does.
std::vector<Arrival> RidesFrom(const World& world, CellPosition transporter);

// Whether the player could stand in a cell, as some picture of the cave sees it.
using StandTest = std::function<bool(CellPosition)>;

// Steps from where the player stands to every cell it could stand in; NoPath where
// it cannot get. Stepping onto a transporter is a ride to its destination, and the
// transporter it leaves behind is an empty cell, which the player may walk through
// later if it can come back to it. From outside the area, the first step sets the
// player down on it (see LandingsFromOutside).
CellGrid<int> StepsFromPlayer(const World& world, const StandTest& canStand);

// Whether the player could ever stand in a cell if every rock moved out of the way,
// every safe opened and every cage turned into a diamond: walls and skulls stay.
bool CanEverStand(const World& world, CellPosition cell);

}  // namespace gemrush
