#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "world/LevelProblem.h"

namespace gemrush {

// A report lists this many problems at most; the rest are counted. A file can hold a
// million illegal characters.
inline constexpr std::size_t ListedProblems = 1000;

// Everything a level's author is told about a level at once.
struct LevelReport {
  // Every error the game refuses the level for, wherever it lies in the file, and
  // the warnings; in the order of their cells in the file, those of the whole level
  // first. At most ListedProblems of them.
  std::vector<LevelProblem> Problems;
  // The problems past the listed ones.
  std::size_t Unlisted = 0;
  // The errors, listed or not.
  std::size_t Errors = 0;
  // A further word on a refused file (its lines end with LF alone); empty if none.
  std::string_view Hint;

  // Whether the game accepts the level: no errors, whatever the warnings.
  bool Accepted() const { return Errors == 0; }
};

// The report on a level file's bytes, read as the game reads them.
LevelReport CheckLevelText(std::string_view bytes);

// The same for a level file; nothing when it cannot be read, with `failure`
// naming the file and the failure, as the game would report it.
std::optional<LevelReport> CheckLevelFile(const std::string& path, std::string& failure);

}  // namespace gemrush
