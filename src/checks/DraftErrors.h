#pragma once

#include <cstddef>
#include <vector>

#include "world/LevelDraft.h"
#include "world/LevelProblem.h"

namespace gemrush {

// The errors the game refuses a level for, found in the file's own cells wherever
// they lie, past the 90th column and the 91st line too: each illegal character by
// name, each spirit past the 50th, each line too long (at its 91st character) and
// the first line too many. In the file's order; only the first `listed` are made,
// the rest are counted in `unlisted`.
std::vector<LevelProblem> DraftErrors(const LevelDraft& draft, std::size_t listed, std::size_t& unlisted);

}  // namespace gemrush
