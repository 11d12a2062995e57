#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "play/HeadlessGame.h"
#include "play/KeyScript.h"
#include "world/World.h"

namespace gemrush {

// Records an attempt as the window plays it: the keys of every tick and of every
// read of the controls between ticks, each run of equal ones merged, so that the
// headless game can play it back tick for tick. Called once a tick and after every
// event, it keeps a bit set per run and builds no text until the replay is asked for;
// beyond the runs' vector growing, recording allocates nothing.
class ReplayRecorder {
 public:
  // A new attempt on the level `world` holds; the last one is forgotten.
  // `fromLaidLevel` is false for an attempt resumed after a death: the rocks,
  // spirits and diamonds stay as the death left them, so its replay reproduces it
  // only from where that attempt began, not from a freshly laid level.
  void Begin(const World& world, bool fromLaidLevel);
  // Play resumed: the window resumes a level it has just laid too, and that attempt
  // goes on from the laid level; after a death a new attempt begins.
  void Resume(const World& world);
  void RecordTick(const KeySnapshot& keys) { Record(keys, false); }
  void RecordRead(const KeySnapshot& keys) { Record(keys, true); }
  // The attempt is over (a death, a completed level, play stopped); it stays the last.
  void End() { recording_ = false; }

  bool IsRecording() const { return recording_; }
  // Whether there is an attempt that plays back from the level as it is laid.
  bool HasReplay() const { return fromLaidLevel_ && !runs_.empty(); }
  const LevelSource& Level() const { return level_; }
  KeyScript Script() const;
  // The replay file: its header line, then one token per line.
  std::string Text() const;

 private:
  struct Run {
    std::uint8_t Keys;  // bit i: KeyBindings[i] held
    bool BetweenTicks;
    std::int64_t Count;
  };

  void Record(const KeySnapshot& keys, bool betweenTicks);

  std::vector<Run> runs_;
  LevelSource level_;
  bool recording_ = false;
  bool fromLaidLevel_ = false;
};

}  // namespace gemrush
