#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "world/LevelProblem.h"

namespace gemrush {

// Everything a level's author is told about a level at once.
struct LevelReport {
  // Every error the game refuses the level for, found by the game's own scan, and
  // the warnings; in the order of their cells in the file, those of the whole level
  // first.
  std::vector<LevelProblem> Problems;
  // A further word on a refused file (its lines end with LF alone); empty if none.
  std::string_view Hint;

  // Whether the game accepts the level: no errors, whatever the warnings.
  bool Accepted() const;
};

// The report on a level's text, read as the game reads a level file.
LevelReport CheckLevelText(std::string_view text);

// The same for a level file; nothing when it cannot be read, with `failure`
// naming the file and the failure, as the game would report it.
std::optional<LevelReport> CheckLevelFile(const std::string& path, std::string& failure);

}  // namespace gemrush
