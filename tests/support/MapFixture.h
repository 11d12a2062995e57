#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "play/RecordingHost.h"
#include "sim/Tick.h"
#include "support/ControlLetters.h"
#include "world/LevelText.h"
#include "world/PrepareLevel.h"

namespace gemrush {

// How a fixture's "R" and moving rocks are taken.
enum class MapStart {
  // As a level file: "R" is the start and becomes a space; "*" and "&" are illegal.
  Fresh,
  // As in the middle of play: "R" stays in the player's cell, as it does after the
  // player's first step, and "*" and "&" are rocks in motion.
  Playing,
};

// A small level drawn as text, laid and scanned the way a user level file is: its
// first character lands in cell (6, 6). "<" and ">" are spirits.
struct MapFixture {
  gemrush::World World;
  RecordingHost Host;

  explicit MapFixture(std::initializer_list<std::string_view> rows, MapStart start = MapStart::Fresh)
      : MapFixture(std::vector<std::string>(rows.begin(), rows.end()), start) {}

  explicit MapFixture(const std::vector<std::string>& rows, MapStart start = MapStart::Fresh) {
    std::string text;
    for (const std::string& row : rows) (text += row) += '\r';
    const LevelTextSize size = LayLevelText(World, text);
    SetFileLevelBounds(World, size);
    if (start == MapStart::Fresh) {
      ScanLevel(World, Host, size);
      return;
    }
    const gemrush::World laid = World;
    for (auto& row : World.Map)
      for (char& cell : row)
        if (cell == '*' || cell == '&') cell = 'O';
    ScanLevel(World, Host, size);
    for (int y = FirstRow; y <= LastRow; ++y)
      for (int x = FirstColumn; x <= LastColumn; ++x)
        if (laid.Map[y][x] == '*' || laid.Map[y][x] == '&' || laid.Map[y][x] == 'R') World.Map[y][x] = laid.Map[y][x];
  }

  // Row y of the level area, columns 6..MapWidth.
  std::string Row(int y) const {
    std::string row;
    for (int x = LevelLeft; x <= World.MapWidth; ++x) row += World.Cell(x, y);
    return row;
  }
  // The level area's rows, top to bottom, as drawn.
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (int y = LevelTop; y <= World.MapHeight - LevelBottomMargin; ++y) rows.push_back(Row(y));
    return rows;
  }

  // One full game tick with exactly these controls held ("LRUDE" letters).
  void Tick(std::string_view keys = {}) { RunTick(World, Host, ControlsOfLetters(keys)); }
  void Ticks(int count, std::string_view keys = {}) {
    for (int i = 0; i < count; ++i) Tick(keys);
  }

  int CueCount(Cue cue) const {
    int count = 0;
    for (Cue played : Host.Cues) count += played == cue;
    return count;
  }
};

}  // namespace gemrush
