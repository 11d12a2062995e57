#pragma once

#include "sim/Cue.h"
#include "world/FrameKind.h"
#include "world/World.h"

namespace gemrush {

// Everything a tick's rules reach outside the world. The flow of play implements it
// around whoever shows the game, so that it learns of a death or a completed level
// the moment the rules decide it.
class GameHost {
 public:
  // Starts a cue without waiting; the host decides whether sound is on.
  virtual void PlayCue(Cue cue) = 0;
  // Dispatches every window message waiting now, then returns (step 3 of the tick).
  virtual void PumpMessages() = 0;
  // Composes the view of the world as it now stands and shows it in one piece. The
  // rules' part of the redraw is done (see Redraw); drawing decides nothing.
  virtual void ShowFrame(FrameKind kind) = 0;
  // The death sequence has begun: the tick is to stop, the death animation to start.
  virtual void PlayerDied() = 0;
  // The last diamond has been collected: the tick is to stop, the outcome to show.
  virtual void LevelCompleted() = 0;

 protected:
  ~GameHost() = default;
};

}  // namespace gemrush
