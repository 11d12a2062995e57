#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "play/PlayHost.h"
#include "sim/GameHost.h"

namespace gemrush {

// A host without a window: keeps what the game would show, and draws nothing. Used
// by the command line and by the tests, of the flow (a PlayHost) or of the rules
// alone (a GameHost).
class RecordingHost : public PlayHost, public GameHost {
 public:
  void ShowInformation(std::string_view text) override { Messages.emplace_back(text); }
  void ShowLevelRefused(std::string_view message, std::string_view hint) override {
    Messages.emplace_back(message);
    if (!hint.empty()) Hints.emplace_back(hint);
  }
  void ShowReadError(std::string_view text) override { ReadErrors.emplace_back(text); }
  void PlayCue(Cue cue) override { Cues.push_back(cue); }
  void PumpMessages() override {}
  void ShowFrame(FrameKind) override { ++FramesShown; }
  void PlayerDied() override { ++Deaths; }
  void LevelCompleted() override { ++Completions; }

  std::vector<std::string> Messages;
  // What a refused level's author is told beyond the game's message.
  std::vector<std::string> Hints;
  std::vector<std::string> ReadErrors;
  std::vector<Cue> Cues;
  // Counted per tick, and --ticks has no upper bound: an int would overflow.
  std::int64_t FramesShown = 0;
  std::int64_t Deaths = 0;
  std::int64_t Completions = 0;
};

}  // namespace gemrush
