#pragma once

#include <functional>
#include <set>
#include <span>
#include <vector>

#include "cave/CellPosition.h"
#include "world/World.h"

namespace gemrush {

// Which leftovers a search is after: every one but those excluded, or, when there is
// a focus, only those in it.
struct Wanted {
  const std::set<CellPosition>& Excluded;
  const std::set<CellPosition>& Focus;

  bool operator()(CellPosition cell) const { return Focus.empty() ? !Excluded.contains(cell) : Focus.contains(cell); }
};

// Where the search's guide leads: the wanted diamonds and keys, and the diamonds beside
// a wanted cage, since a spirit is often kept out of a cage by such a diamond. With
// nothing else to take and a wanted cage that no spirit is headed for, what stands in
// the spirits' way, and rocks that, pushed a cell aside, would come to rest where
// they turn a spirit into that cage.
std::vector<CellPosition> GuideTargets(const World& world, const Wanted& wanted);

// Digging lowest first, the steps each target counts as further off than it is: ten
// for every row it lies above the lowest of them. What a dig from the bottom up sets
// loose falls into where it has been, not across the ways to what it has yet to take.
std::function<int(CellPosition)> LowestFirstHeadStart(std::span<const CellPosition> targets);

}  // namespace gemrush
