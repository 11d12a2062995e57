#pragma once

#include <QObject>
#include <array>
#include <optional>

#include "sim/Cue.h"

class QSoundEffect;

namespace gemrush {

// Whether the machine has an audio output to play on. Asked of the media backend
// once a run; what the backend says about a missing sound server while it is asked
// is held back, since the answer says it all.
bool HasAudioOutput();

// Plays the seven cues from the program's resources without ever waiting for them.
// Only one cue sounds at a time: starting one cuts off the one still playing.
class CuePlayer {
 public:
  // The players are children of `owner` and made once, here, if there is an audio
  // output; without one no player is made and every cue is silent.
  explicit CuePlayer(QObject* owner);
  // As above, told whether there is an output rather than asking.
  CuePlayer(QObject* owner, bool audioOutput);

  // Starts the cue and returns at once, while sound is on; otherwise does nothing.
  // A cue that cannot be played (no audio output, say) is simply not heard.
  void Play(Cue cue);

  // Turning sound off only keeps new cues from starting: one playing goes on.
  void SetSoundOn(bool on) { SoundOn = on; }
  bool IsSoundOn() const { return SoundOn; }

  // Whether any cue can be heard: there was an audio output to play on.
  bool IsAudible() const { return effects_.front() != nullptr; }

  // The cue started last, the one to be heard if any is, output or none.
  std::optional<Cue> LastStarted() const { return current_; }

 private:
  std::array<QSoundEffect*, CueCount> effects_{};
  bool SoundOn = true;
  std::optional<Cue> current_;
};

}  // namespace gemrush
