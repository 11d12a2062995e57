#include "play/Replay.h"

namespace gemrush {

void PlayKeyScript(HeadlessGame& game, const KeyScript& script, std::int64_t ticks) {
  Session& session = game.Flow();
  session.WatchLaid(script, ScriptEnd::NoKeysHeld);
  for (std::int64_t tick = 0; tick < ticks; ++tick) {
    RunOutcome outcome = game.TickWatched();
    // A session recorded in the window goes on after a death its player resumed;
    // the death animation, which the window plays in between, changes nothing here.
    if (outcome == RunOutcome::Died) outcome = game.DeathShown();
    if (outcome != RunOutcome::Running) return;
  }
  if (ticks >= script.Length()) session.MakeWatchedReads();
}

}  // namespace gemrush
