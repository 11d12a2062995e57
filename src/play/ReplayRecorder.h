#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "play/KeyScript.h"
#include "play/LevelSource.h"
#include "world/World.h"

namespace gemrush {

// Records the play on a level as the window plays it, from the moment the level is
// laid: the keys of every tick and of every read of the controls between ticks, each
// run of equal ones merged, and a resume mark for each death the player answered
// with Resume. A death leaves the cave as it was, so an attempt resumed after one
// plays back only after the attempts before it: the replay is the whole session,
// and the headless game plays it back tick for tick. Called once a tick and after
// every event, it keeps a bit set per run and builds no text until the replay is
// asked for; beyond the runs' vector growing, recording allocates nothing.
class ReplayRecorder {
 public:
  // A level just laid on `world`: a new session, the last one forgotten.
  void Begin(const World& world);
  // Play resumed. The window resumes a level it has just laid too, and that attempt
  // is the one under way; after a death the session goes on with a resume mark.
  void Resume();
  // Play goes on without a death in between (taken over from a watched replay).
  void Continue() { recording_ = laid_; }
  void RecordTick(const KeySnapshot& keys) { Record(keys, RunKind::Tick); }
  void RecordRead(const KeySnapshot& keys) { Record(keys, RunKind::Read); }
  // The attempt is over (a death, a completed level, play stopped); it stays the last.
  void End() { recording_ = false; }

  bool IsRecording() const { return recording_; }
  // Whether any play has been recorded since a level was laid.
  bool HasReplay() const { return !runs_.empty(); }
  const LevelSource& Level() const { return level_; }
  KeyScript Script() const;
  // The replay file: its header line, then one token per line.
  std::string Text() const;

 private:
  enum class RunKind : std::uint8_t { Tick, Read, Resume };
  struct Run {
    std::uint8_t Keys;  // bit i: KeyBindings[i] held
    RunKind Kind;
    std::int64_t Count;
  };

  void Record(const KeySnapshot& keys, RunKind kind);

  std::vector<Run> runs_;
  LevelSource level_;
  bool laid_ = false;
  bool recording_ = false;
};

}  // namespace gemrush
