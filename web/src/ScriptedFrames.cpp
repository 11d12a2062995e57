/*
 * Lays the level afresh, plays the scripted keys until a death or the tick count runs out, then
 * steps the death animation.
 */
#include "web/src/ScriptedFrames.h"

namespace gemrush {

int PlayScriptedState(Session& session, PlayHost& host, const ScriptedState& state) {
  session.Stop();
  session.PlayLevel(host, state.Level);
  session.Resume();
  session.WatchLaid(state.Keys, ScriptEnd::NoKeysHeld);
  bool died = false;
  for (int tick = 0; tick < state.Ticks && !died; ++tick) {
    died = session.Tick(host, {}) == PlayOutcome::Died;
  }
  int frame = 0;
  // Runs only after a death, so without one, or with zero death frames, 0 is returned.
  for (int step = 0; died && step < state.DeathFrames; ++step) frame = session.DeathAnimationStep().Frame;
  return frame;
}

}  // namespace gemrush
