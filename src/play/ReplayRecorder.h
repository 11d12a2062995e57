#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "play/KeyFileLevel.h"
#include "play/KeyScript.h"
#include "sim/ControlSet.h"
#include "world/World.h"

namespace gemrush {

// Records the play on a level as the window plays it, from the moment the level is
// laid: the controls of every tick and of every read of the controls between ticks,
// each run of equal ones merged, and a resume mark for each death the player answered
// with Resume. A death leaves the cave as it was, so an attempt resumed after one
// plays back only after the attempts before it: the replay is the whole session,
// and the headless game plays it back tick for tick. Called once a tick and after
// every event, it adds to a run of a few bytes and builds no text until the replay is
// asked for; beyond the runs' vector growing, recording allocates nothing.
class ReplayRecorder {
 public:
  // A level just laid on `world`: a new session, the last one forgotten. A level
  // file is read again for its digest.
  void Begin(const World& world);
  // Play resumed. The window resumes a level it has just laid too, and that attempt
  // is the one under way; after a death the session goes on with a resume mark.
  void Resume();
  // Play goes on without a death in between (taken over from a watched replay).
  void Continue() { recording_ = laid_; }
  void RecordTick(ControlSet held) { Record({held, RunKind::Tick, 1}); }
  void RecordRead(ControlSet held) { RecordReads(held, 1); }
  void RecordReads(ControlSet held, std::uint32_t count) { Record({held, RunKind::Read, count}); }
  // The attempt is over (a death, a completed level, play stopped); it stays the last.
  void End() { recording_ = false; }

  bool IsRecording() const { return recording_; }
  // Whether any play has been recorded since a level was laid.
  bool HasReplay() const { return !script_.Runs.empty(); }
  const KeyScript& Script() const { return script_; }
  // The replay file: its header line, then one step a line. The header tells how
  // the session ends as --run plays it back: it is played back on the level as laid
  // to find out. Without a header when the level file could not be read again.
  std::string Text() const;

 private:
  void Record(const KeyRun& run);

  KeyScript script_;
  // Shared and never changed, so that copies of a session (the autoplayer makes
  // them by the thousand, recording nothing) copy no second World.
  std::shared_ptr<const World> levelAsLaid_;
  std::optional<KeyFileLevel> level_;
  bool laid_ = false;
  bool recording_ = false;
};

}  // namespace gemrush
