#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "play/RecordingHost.h"
#include "sim/Tick.h"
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
  HeadlessGame();

  // Lays the level; false when its file could not be read (see ReadError()).
  bool Load(const LevelSource& source);
  // Runs one tick with exactly these keys held ("LRUDE" letters).
  RunOutcome Tick(std::string_view keys);
  RunOutcome Outcome() const;

  World& State() { return world_; }
  const World& State() const { return world_; }
  RecordingHost& Host() { return host_; }
  const RecordingHost& Host() const { return host_; }
  std::int64_t TicksRun() const { return ticks_; }

 private:
  World world_;
  RecordingHost host_;
  // Nothing is shown, so every sprite is black; the draw still finds contacts.
  std::shared_ptr<const SpriteSet> sprites_;
  std::shared_ptr<BackBuffer> buffer_;
  std::int64_t ticks_ = 0;
};

}  // namespace gemrush
