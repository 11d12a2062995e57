/*
 * Turns each dead end found in the scanned level into a warning at its file cell, in the order
 * DeadEndsOf gives them.
 */
#include "checks/DeadEndWarnings.h"

#include "cave/DeadEnds.h"

namespace gemrush {

std::vector<LevelProblem> DeadEndWarnings(const World& scanned) {
  std::vector<LevelProblem> warnings;
  for (const DeadEnd& deadEnd : DeadEndsOf(scanned)) {
    warnings.push_back({ProblemKind::Warning, deadEnd.Text, FileCellOf(deadEnd.Cell.X, deadEnd.Cell.Y)});
  }
  return warnings;
}

}  // namespace gemrush
