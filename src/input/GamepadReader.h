#pragma once

#include <bitset>
#include <memory>

#include "play/KeyBindingSet.h"

namespace gemrush {

// Game controllers beside the keyboard: whatever any connected pad holds (the buttons
// bound to the controls, the d-pad and Back unless the player bound others, and the
// left stick for a direction) is held as that control, so the rules cannot tell a pad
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
  // returns `held` with the controls the pads hold now added. Cheap enough for every
  // read of the controls; there is no timer of its own.
  ControlSet ReadGamepad(ControlSet held);
  // The buttons down on any pad now, by their place in the standard layout; the pads'
  // news taken in first, as ReadGamepad does.
  using Buttons = std::bitset<PadButtonCount>;
  Buttons ReadButtons();
  void SetBindings(const KeyBindingSet& bindings) { bindings_ = bindings; }

  bool IsAvailable() const { return pads_ != nullptr; }
  int PadsOpen() const;

 private:
  class Pads;
  std::unique_ptr<Pads> pads_;
  KeyBindingSet bindings_;
};

}  // namespace gemrush
