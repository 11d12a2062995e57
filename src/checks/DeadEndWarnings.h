#pragma once

#include <vector>

#include "world/LevelProblem.h"
#include "world/World.h"

namespace gemrush {

// A warning at each safe, cage or key the level can never give up, whatever the
// player does (see DeadEndsOf).
std::vector<LevelProblem> DeadEndWarnings(const World& scanned);

}  // namespace gemrush
