#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "world/LevelProblem.h"

namespace gemrush {

// A level file as its author edits it: lines of characters, kept within the sizes
// the game accepts. Cells are counted as in the file, from line 1 and column 1.
class LevelDraft {
 public:
  // The bytes of any level file, even one the game refuses: a line ends at CR, at
  // CR LF, and (so that a file written with LF line ends opens as its author drew
  // it) at LF alone; Ctrl-Z ends the file. What lies past the size limits is dropped.
  static LevelDraft FromFileBytes(std::string_view bytes);

  int Lines() const { return static_cast<int>(lines_.size()); }
  // The longest line's length.
  int Columns() const;

  // A space outside the lines.
  char At(FileCell cell) const;
  static bool IsWithinLimits(FileCell cell);
  // Writes a character, growing the level up to the cell; false (nothing changed)
  // for a cell past the limits.
  bool Paint(FileCell cell, char code);

  // The text as drawn, every line ended by CR LF, a character outside the level
  // alphabet included: what the checks read.
  std::string Text() const;
  // The text to save: as Text(), with a space for any character outside the alphabet.
  std::string FileBytes() const;

  bool operator==(const LevelDraft&) const = default;

 private:
  std::vector<std::string> lines_;
};

}  // namespace gemrush
