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
//
// Asking for the outputs and setting up the players costs more than a frame, and the
// window's first one needs no sound, so the players are made only when Open is called.
// A cue asked for before that is held, the last one only (it would have cut off the
// others), and starts when the players are made.
class CuePlayer {
 public:
  // The players will be children of `owner`; none is made until Open.
  explicit CuePlayer(QObject* owner);
  // Made and opened at once, told whether there is an output rather than asking.
  CuePlayer(QObject* owner, bool audioOutput);

  // Makes the players, once, if there is an audio output; without one no player is
  // made and every cue is silent. The held cue, if any, starts.
  void Open();
  // As above, told whether there is an output rather than asking.
  void Open(bool audioOutput);
  bool IsOpen() const { return open_; }

  // Starts the cue and returns at once, while sound is on; otherwise does nothing.
  // A cue that cannot be played (no audio output, say) is simply not heard.
  void Play(Cue cue);

  // Turning sound off only keeps new cues from starting: one playing goes on, and
  // so does one held until Open.
  void SetSoundOn(bool on) { SoundOn = on; }
  bool IsSoundOn() const { return SoundOn; }

  // Whether any cue can be heard: the player is open and there was an audio output.
  bool IsAudible() const { return effects_.front() != nullptr; }

  // The cue started last, the one to be heard if any is, output or none, open or not.
  std::optional<Cue> LastStarted() const { return current_; }

 private:
  void Start(Cue cue);

  QObject* owner_;
  std::array<QSoundEffect*, CueCount> effects_{};
  bool open_ = false;
  bool SoundOn = true;
  std::optional<Cue> current_;
  // Set while current_ was asked for before Open, to be started by it.
  bool held_ = false;
};

}  // namespace gemrush
