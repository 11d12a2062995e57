#pragma once

#include <compare>
#include <optional>
#include <string>

#include "world/Geometry.h"

namespace gemrush {

// A place in a level file: line 1 is its first line, column 1 a line's first character.
struct FileCell {
  int Line = 0;
  int Column = 0;
  auto operator<=>(const FileCell&) const = default;
};

// Where the cell of the grid at column x, row y came from in the level's file.
constexpr FileCell FileCellOf(int x, int y) { return {y - FileTopMargin, x - FileLeftMargin}; }

enum class ProblemKind { Error, Warning };

// Something wrong with a level. An error is a reason the game refuses it, worded as
// the game words it; a warning is something the game lets pass that spoils the level.
// A problem of the whole level, such as a missing start, has no cell.
struct LevelProblem {
  ProblemKind Kind = ProblemKind::Error;
  std::string Text;
  std::optional<FileCell> Cell;
  bool operator==(const LevelProblem&) const = default;
};

}  // namespace gemrush
