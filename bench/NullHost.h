#pragma once

#include "sim/GameHost.h"

namespace gemrush {

// A host that does nothing, so that only the game's own work is timed.
class NullHost final : public GameHost {
 public:
  void SetTitle(std::string_view) override {}
  void ShowInformation(std::string_view) override {}
  void ShowReadError(std::string_view) override {}
  void PlayCue(Cue) override {}
  void PumpMessages() override {}
  void ShowFrame(FrameKind) override {}
  void PlayerDied() override {}
  void LevelCompleted() override {}
};

}  // namespace gemrush
