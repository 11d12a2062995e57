#pragma once

#include <memory>

#include "world/World.h"

namespace gemrush {

// Game controllers as extra arrow keys: whatever any connected pad holds (the d-pad
// or the left stick for a direction, Back for giving up a life) is pressed in the
// snapshot as the first key bound to that control, so the rules cannot tell a pad
// from the keyboard. Pads come and go while the game runs.
//
// SDL is asked for its joystick and game-controller parts only: no window, no video,
// no sound. Where it cannot start, no pad is ever read and the game runs on the
// keyboard alone. SDL's event queue is one per program, so one reader at a time.
class GamepadReader {
 public:
  GamepadReader();
  ~GamepadReader();
  GamepadReader(const GamepadReader&) = delete;
  GamepadReader& operator=(const GamepadReader&) = delete;

  // Takes in the pads' news (plugged in, pulled out, buttons and sticks moved) and
  // returns `keys` with the controls the pads hold now pressed as well. Cheap enough
  // for every read of the controls; there is no timer of its own.
  KeySnapshot ReadGamepad(KeySnapshot keys);

  bool IsAvailable() const { return pads_ != nullptr; }
  int PadsOpen() const;

 private:
  class Pads;
  std::unique_ptr<Pads> pads_;
};

}  // namespace gemrush
