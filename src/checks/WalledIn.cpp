/*
 * Wraps each walled-in leftover of the scanned level as a warning that names its kind, placed at
 * the leftover's file cell.
 */
#include "checks/WalledIn.h"

#include <string>

#include "cave/Leftovers.h"

namespace gemrush {

std::vector<LevelProblem> WalledInWarnings(const World& scanned) {
  std::vector<LevelProblem> warnings;
  for (const Leftover& leftover : WalledInLeftovers(scanned)) {
    warnings.push_back({ProblemKind::Warning, "Walled in: no way leads to this " + std::string(leftover.Kind),
                        FileCellOf(leftover.Cell.X, leftover.Cell.Y)});
  }
  return warnings;
}

}  // namespace gemrush
