/*
 * Reports what a level asks for but can never get. HoldingsOf counts keys and lists safes and
 * cages over rows and columns clamped to both the map size and the grid, and SpiritsOf counts
 * active spirit slots. DeadEndsOf reports every safe when no key exists, and every cage when no
 * spirit exists or the cages beyond the spirit count. It then sorts the result into reading order.
 */
#include "cave/DeadEnds.h"

#include <algorithm>
#include <tuple>

#include "world/CellCodes.h"

namespace gemrush {

namespace {

struct Holdings {
  int Keys = 0;
  std::vector<CellPosition> Safes;
  std::vector<CellPosition> Cages;
};

Holdings HoldingsOf(const World& world) {
  Holdings holdings;
  for (int y = FirstRow; y <= std::min(world.MapHeight, LastRow); ++y) {
    for (int x = FirstColumn; x <= std::min(world.MapWidth, LastColumn); ++x) {
      const char code = world.Map[y][x];
      if (code == Key) ++holdings.Keys;
      if (code == Safe) holdings.Safes.push_back({x, y});
      if (code == Cage) holdings.Cages.push_back({x, y});
    }
  }
  return holdings;
}

int SpiritsOf(const World& world) {
  int spirits = 0;
  // Counts slots 1 through SpiritCount inclusive.
  for (int slot = 1; slot <= world.SpiritCount; ++slot) spirits += world.SpiritActive[slot] ? 1 : 0;
  return spirits;
}

}  // namespace

std::vector<DeadEnd> DeadEndsOf(const World& scanned) {
  const Holdings holdings = HoldingsOf(scanned);
  const int spirits = SpiritsOf(scanned);
  std::vector<DeadEnd> deadEnds;
  if (holdings.Keys == 0) {
    for (CellPosition safe : holdings.Safes) deadEnds.push_back({"Safe with no key in the level to open it", safe});
  }
  if (spirits == 0) {
    for (CellPosition cage : holdings.Cages) deadEnds.push_back({"Cage with no spirit in the level to free it", cage});
  } else if (holdings.Cages.size() > static_cast<std::size_t>(spirits)) {
    const std::string text = "Cage past the number of spirits: " + std::to_string(holdings.Cages.size()) + " cages, " +
                             std::to_string(spirits) + " spirit" + (spirits == 1 ? "" : "s") +
                             ", and a spirit frees one cage at most";
    // Cages were collected row by row, so the first `spirits` cages pass and the rest are reported
    // with one shared text. For example, 3 cages and 1 spirit report the cages at indexes 1 and 2,
    // each reading "3 cages, 1 spirit".
    for (std::size_t past = static_cast<std::size_t>(spirits); past < holdings.Cages.size(); ++past) {
      deadEnds.push_back({text, holdings.Cages[past]});
    }
  }
  // Safes and cages arrive as two runs, each already in reading order, and this merges them by row
  // and then column.
  std::stable_sort(deadEnds.begin(), deadEnds.end(), [](const DeadEnd& a, const DeadEnd& b) {
    return std::tie(a.Cell.Y, a.Cell.X) < std::tie(b.Cell.Y, b.Cell.X);
  });
  return deadEnds;
}

}  // namespace gemrush
