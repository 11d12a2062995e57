#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "play/RecordingHost.h"
#include "sim/ControlSet.h"
#include "sim/Game.h"
#include "world/World.h"

namespace gemrush {

enum class RunOutcome { Running, Died, LevelComplete, NotReady };

std::string_view OutcomeName(RunOutcome outcome);

// Where a headless game's level comes from: a built-in level or a file.
struct LevelSource {
  int Level = 0;  // 1..8, or 0 for a file
  std::string Path;
};

// The game without a window: the level laid as the game lays it, then full ticks
// with the controls read once per tick, as in play resumed after a death.
class HeadlessGame {
 public:
  // Lays the level; false when its file could not be read (see ReadError()).
  bool Load(const LevelSource& source);
  // Runs one tick with exactly these controls held.
  RunOutcome Tick(ControlSet held);
  // Reads the controls `count` times with exactly these held, as the window's polling
  // loop does after every event between ticks: a step may begin before the next tick.
  void ReadBetweenTicks(ControlSet held, std::int64_t count);
  RunOutcome Outcome() const;
  // After a death, as the died panel's Resume: the player back at the start, the
  // cave as the death left it. No lives are counted: a headless run has no game over.
  void Resume();

  World& State() { return game_.State(); }
  const World& State() const { return game_.State(); }
  RecordingHost& Host() { return host_; }
  const RecordingHost& Host() const { return host_; }
  std::int64_t TicksRun() const { return ticks_; }

 private:
  Game game_;
  RecordingHost host_;
  std::int64_t ticks_ = 0;
};

}  // namespace gemrush
