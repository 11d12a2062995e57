#pragma once

#include <cstdint>
#include <string_view>

#include "world/World.h"

namespace gemrush {

// The measures of a level file that decide its bounds and its size checks.
struct LevelTextSize {
  std::int64_t LineCount = 0;
  std::int64_t LongestLine = 0;
  // The first line too long for a level (0 when none is), where "Map too wide" lies.
  std::int64_t FirstTooWideLine = 0;
  // The file holds an LF and no CR: it was written with LF line ends, which the
  // game does not read as line ends.
  bool LineFeedLineEnds = false;
};

// Lays the bytes of a level file into the grid as they arrive, so that a file of any
// size takes a fixed amount of memory: line k goes to row 5 + k from column 6.
//
// A line ends at CR; an LF right after a CR belongs to that line end, while an LF
// anywhere else is an ordinary character of the line. Ctrl-Z ends the file.
// Lines past the 95th and characters past the 95th of a line have no cell; they are
// still counted, so the size checks see the file as it is.
class LevelTextReader {
 public:
  explicit LevelTextReader(World& world) : world_(world) {}

  // Returns false once the file has ended at a Ctrl-Z: the rest is not read.
  bool Feed(std::string_view bytes);
  LevelTextSize Finish();

 private:
  void ReadLines(std::string_view bytes);
  void StoreRun(std::string_view run);
  void OpenLine();
  void EndLine();

  World& world_;
  LevelTextSize size_;
  std::int64_t lineLength_ = 0;
  bool lineOpen_ = false;
  bool afterCarriageReturn_ = false;
  bool sawLineFeed_ = false;
  bool sawCarriageReturn_ = false;
  bool ended_ = false;
};

// Lays a whole level text held in memory; used for files already read and by tools.
LevelTextSize LayLevelText(World& world, std::string_view bytes);

// What the author of a refused file is told beyond the game's message: that its
// lines end with LF alone. Empty for any other file, one with a stray LF among CR LF
// line ends too: that LF is named where it lies.
std::string_view LineEndHint(const LevelTextSize& size);

}  // namespace gemrush
