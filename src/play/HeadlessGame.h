#pragma once

#include <cstdint>
#include <string_view>

#include "play/LevelSource.h"
#include "play/RecordingHost.h"
#include "play/Session.h"
#include "sim/ControlSet.h"
#include "world/World.h"

namespace gemrush {

enum class RunOutcome { Running, Died, LevelComplete, NotReady };

std::string_view OutcomeName(RunOutcome outcome);

// The game without a window: a Session whose host records what the game would show.
// The level is laid as the game lays it, then full ticks run with the controls read
// once per tick, as in play resumed after a death.
class HeadlessGame {
 public:
  // Lays the level; false when its file could not be read (see Host().ReadErrors).
  bool Load(const LevelSource& source);
  // Runs one tick with exactly these controls held.
  RunOutcome Tick(ControlSet held);
  // Reads the controls `count` times with exactly these held, as the window's polling
  // loop does after every event between ticks: a step may begin before the next tick.
  void ReadBetweenTicks(ControlSet held, std::uint32_t count);
  RunOutcome Outcome() const;
  // After a death, as the died panel's Resume: the player back at the start, the
  // cave as the death left it. No lives are counted: a headless run has no game over.
  void Resume();
  // A tick of the script the session watches (see PlayKeyScript).
  RunOutcome TickWatched();
  // The death has been shown: a watched script may resume after it.
  RunOutcome DeathShown();

  World& State() { return session_.State(); }
  const World& State() const { return session_.State(); }
  Session& Flow() { return session_; }
  const Session& Flow() const { return session_; }
  RecordingHost& Host() { return host_; }
  const RecordingHost& Host() const { return host_; }
  std::int64_t TicksRun() const { return ticks_; }

 private:
  RunOutcome Ticked(PlayOutcome outcome);

  Session session_;
  RecordingHost host_;
  std::int64_t ticks_ = 0;
  bool died_ = false;
  bool completed_ = false;
};

}  // namespace gemrush
