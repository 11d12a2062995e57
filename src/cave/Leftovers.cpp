/*
 * Lists what the level still asks for and tells which of it the player can reach under three
 * pictures of the cave. WalledInLeftovers treats only walls and skulls as blocking.
 * BlockedLeftovers asks ReachedPastRocks. OpenLeftovers treats rocks, safes and cages as walls and
 * counts only diamonds and keys. Each check filters the list that LeftoversOf builds by scanning
 * from row 1 down, with bounds clamped to both the map and the grid.
 */
#include "cave/Leftovers.h"

#include <algorithm>

#include "cave/Distances.h"
#include "cave/Tally.h"
#include "world/CellCodes.h"
#include "world/TileNames.h"

namespace gemrush {

namespace {

// The level's scan counts diamonds from row 1 down.
constexpr int FirstScannedRow = 1;

// An empty name marks a cell that is no leftover. A key counts only while the tally shows shut
// safes, so once every safe is open the keys drop out of the list.
std::string_view KindOf(char code, bool safesShut) {
  switch (code) {
    case Diamond:
    case Safe:
    case Cage: return NameOfTile(code);
    case Key: return safesShut ? NameOfTile(code) : "";
    default: return "";
  }
}

template <typename IsReached>
std::set<CellPosition> CellsOutside(const std::vector<Leftover>& leftovers, IsReached isReached) {
  std::set<CellPosition> cells;
  for (const Leftover& leftover : leftovers) {
    if (!isReached(leftover.Cell)) cells.insert(leftover.Cell);
  }
  return cells;
}

}  // namespace

std::vector<Leftover> LeftoversOf(const World& world) {
  const bool safesShut = TallyOf(world).Safes > 0;
  std::vector<Leftover> leftovers;
  for (int y = FirstScannedRow; y <= std::min(world.MapHeight, LastRow); ++y) {
    for (int x = FirstColumn; x <= std::min(world.MapWidth, LastColumn); ++x) {
      const std::string_view kind = KindOf(world.Map[y][x], safesShut);
      if (!kind.empty()) leftovers.push_back({kind, {x, y}});
    }
  }
  return leftovers;
}

std::vector<Leftover> WalledInLeftovers(const World& world) {
  const auto steps = StepsFromPlayer(world, [&](CellPosition cell) { return CanEverStand(world, cell); });
  std::vector<Leftover> walledIn = LeftoversOf(world);
  // Drops every leftover that some path reaches, so what remains is walled in.
  std::erase_if(walledIn, [&](const Leftover& leftover) { return steps[leftover.Cell] != NoPath; });
  return walledIn;
}

bool AnyWalledIn(const World& world) { return !WalledInLeftovers(world).empty(); }

std::set<CellPosition> BlockedLeftovers(const World& world, StepsUnderRocks downSteps) {
  const CellGrid<bool> reached = ReachedPastRocks(world, downSteps);
  return CellsOutside(LeftoversOf(world), [&](CellPosition cell) { return reached[cell]; });
}

int OpenLeftovers(const World& world) {
  const auto steps = StepsFromPlayer(world, [&](CellPosition cell) {
    const char code = world.Cell(cell.X, cell.Y);
    return !Rocks.Contains(code) && code != Safe && code != Cage && CanEverStand(world, cell);
  });
  const std::vector<Leftover> leftovers = LeftoversOf(world);
  // Matches on the kind's name, so safes and cages never count here, even where they stand on
  // reached cells.
  return static_cast<int>(std::count_if(leftovers.begin(), leftovers.end(), [&](const Leftover& leftover) {
    return (leftover.Kind == NameOfTile(Diamond) || leftover.Kind == NameOfTile(Key)) && steps[leftover.Cell] != NoPath;
  }));
}

}  // namespace gemrush
