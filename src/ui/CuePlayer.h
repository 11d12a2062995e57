#pragma once

#include <QObject>
#include <array>
#include <optional>

#include "sim/Cue.h"

class QSoundEffect;

namespace gemrush {

// Plays the seven cues from the program's resources without ever waiting for them.
// Only one cue sounds at a time: starting one cuts off the one still playing.
class CuePlayer {
 public:
  // The players are children of `owner` and made once, here.
  explicit CuePlayer(QObject* owner);

  // Starts the cue and returns at once, while sound is on; otherwise does nothing.
  // A cue that cannot be played (no audio device, say) is simply not heard.
  void Play(Cue cue);

  // Turning sound off only keeps new cues from starting: one playing goes on.
  void SetSoundOn(bool on) { SoundOn = on; }
  bool IsSoundOn() const { return SoundOn; }

  // The cue started last, the one to be heard if any is.
  std::optional<Cue> LastStarted() const { return current_; }

 private:
  std::array<QSoundEffect*, CueCount> effects_{};
  bool SoundOn = true;
  std::optional<Cue> current_;
};

}  // namespace gemrush
