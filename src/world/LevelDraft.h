#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "world/LevelProblem.h"

namespace gemrush {

// A level file as its author edits it: lines of characters, every one the file
// holds, past the sizes the game accepts and outside the level alphabet too, so
// that what is saved is what was opened. Cells are counted as in the file, from
// line 1 and column 1.
class LevelDraft {
 public:
  // The bytes of any level file, read as the game reads them: a line ends at CR or
  // at CR LF, an LF anywhere else is a character of its line, and Ctrl-Z ends the
  // level (what follows it is kept for saving, unread).
  static LevelDraft FromFileBytes(std::string_view bytes);
  // As FromFileBytes, except that a file whose lines end with LF alone opens as its
  // author drew it, one line per LF; saving writes CR LF line ends.
  static LevelDraft ForEditing(std::string_view bytes);

  int Lines() const { return static_cast<int>(lines_.size()); }
  // The longest line's length.
  int Columns() const;
  // The length of line `line` (from 1), 0 past the last.
  int LineLength(int line) const;

  // A space outside the lines.
  char At(FileCell cell) const;
  // Whether the game's size limits hold a cell: painting stops there.
  static bool IsWithinLimits(FileCell cell);
  // Writes a character, growing the level up to the cell; false (nothing changed)
  // for a cell past the limits.
  bool Paint(FileCell cell, char code);

  // The level's lines, every line ended by CR LF, whatever they hold: what the
  // checks read.
  std::string Text() const;
  // The bytes to save: Text(), then whatever followed the Ctrl-Z that ended the file.
  std::string FileBytes() const;

  bool operator==(const LevelDraft&) const = default;

 private:
  static LevelDraft Read(std::string_view bytes, std::string_view lineEnds);

  std::vector<std::string> lines_;
  std::string afterEnd_;
};

// Whether a file's lines end with LF alone: it holds an LF and no CR.
bool HasLineFeedLineEnds(std::string_view bytes);

}  // namespace gemrush
