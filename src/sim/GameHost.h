#pragma once

#include "sim/Cue.h"
#include "world/FrameKind.h"
#include "world/LevelHost.h"
#include "world/World.h"

namespace gemrush {

// Everything the rules reach outside the world: the window implements it, and so do
// the command-line runner and the tests, with recorders.
class GameHost : public LevelHost {
 public:
  // Starts a cue without waiting; the host decides whether sound is on.
  virtual void PlayCue(Cue cue) = 0;
  // Dispatches every window message waiting now, then returns (step 3 of the tick).
  virtual void PumpMessages() = 0;
  // Composes the view of the world as it now stands and shows it in one piece. The
  // rules' part of the redraw is done (see Redraw); drawing decides nothing.
  virtual void ShowFrame(FrameKind kind) = 0;
  // The death sequence has begun: stop the tick, start the death animation.
  virtual void PlayerDied() = 0;
  // The last diamond has been collected: stop the tick, show the outcome.
  virtual void LevelCompleted() = 0;

 protected:
  ~GameHost() = default;
};

}  // namespace gemrush
