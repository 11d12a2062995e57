#include "checks/WalledIn.h"

#include <string>

#include "solver/Distances.h"
#include "solver/Leftovers.h"

namespace gemrush {

std::vector<LevelProblem> WalledInWarnings(const World& scanned) {
  // Only walls and skulls stay in the way: rocks may move, safes open and cages break.
  const auto steps = StepsFromPlayer(scanned, [&](CellPosition cell) { return CanEverStand(scanned, cell); });
  std::vector<LevelProblem> warnings;
  for (const Leftover& leftover : LeftoversOf(scanned)) {
    if (steps[leftover.Cell] != NoPath) continue;
    warnings.push_back({ProblemKind::Warning, "Walled in: no way leads to this " + std::string(leftover.Kind),
                        FileCellOf(leftover.Cell.X, leftover.Cell.Y)});
  }
  return warnings;
}

}  // namespace gemrush
