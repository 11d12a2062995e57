#pragma once

#include "sim/GameHost.h"
#include "world/LevelHost.h"

namespace gemrush {

// A host that does nothing, so that only the game's own work is timed: of the
// rules (a GameHost) and of laying levels (a LevelHost).
class NullHost final : public GameHost, public LevelHost {
 public:
  void ShowInformation(std::string_view) override {}
  void ShowReadError(std::string_view) override {}
  void PlayCue(Cue) override {}
  void PumpMessages() override {}
  void ShowFrame(FrameKind) override {}
  void PlayerDied() override {}
  void LevelCompleted() override {}
};

}  // namespace gemrush
