#pragma once

#include "sim/Cue.h"
#include "world/FrameKind.h"
#include "world/LevelHost.h"

namespace gemrush {

// What one game needs of whoever shows it: the window, the browser page, the command
// line or a test's recorder. The flow of play decides; the host only shows.
class PlayHost : public LevelHost {
 public:
  // Starts a cue without waiting; the host decides whether sound is on.
  virtual void PlayCue(Cue cue) = 0;
  // Dispatches every message waiting now, then returns (step 3 of the tick). Menu
  // commands may run in here and lay another level under the tick's feet.
  virtual void PumpMessages() = 0;
  // Composes the view of the world as it now stands and shows it in one piece.
  virtual void ShowFrame(FrameKind kind) = 0;

 protected:
  ~PlayHost() = default;
};

}  // namespace gemrush
