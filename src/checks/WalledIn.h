#pragma once

#include <vector>

#include "world/LevelProblem.h"
#include "world/World.h"

namespace gemrush {

// A warning for each diamond, safe, cage or needed key of a scanned level that no
// way leads to from the start, even if every rock moved aside.
std::vector<LevelProblem> WalledInWarnings(const World& scanned);

}  // namespace gemrush
