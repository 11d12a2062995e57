#pragma once

#define SDL_MAIN_HANDLED
#include <SDL.h>

// A pad with SDL's standard layout that lives only in this process; SDL maps a
// virtual pad's buttons and axes in the order of its enums. SDL must be running (a
// GamepadReader starts it) for as long as the pad is plugged in.
class VirtualPad {
 public:
  VirtualPad() {
    SDL_VirtualJoystickDesc description{};
    description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    description.naxes = SDL_CONTROLLER_AXIS_MAX;
    description.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    description.axis_mask = (1U << SDL_CONTROLLER_AXIS_MAX) - 1;
    description.button_mask = (1U << SDL_CONTROLLER_BUTTON_MAX) - 1;
    description.name = "Gemrush test pad";
    const int index = SDL_JoystickAttachVirtualEx(&description);
    if (index >= 0) joystick_ = SDL_JoystickOpen(index);
  }
  ~VirtualPad() { Unplug(); }
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;

  bool IsPluggedIn() const { return joystick_ != nullptr; }

  // Takes effect at the reader's next read, as a real pad's change would.
  void Hold(SDL_GameControllerButton button, bool down = true) {
    SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
  }
  void Tilt(SDL_GameControllerAxis axis, Sint16 value) { SDL_JoystickSetVirtualAxis(joystick_, axis, value); }
  void LetGo() {
    for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX; ++button)
      SDL_JoystickSetVirtualButton(joystick_, button, 0);
    for (int axis = 0; axis < SDL_CONTROLLER_AXIS_MAX; ++axis) SDL_JoystickSetVirtualAxis(joystick_, axis, 0);
  }

  void Unplug() {
    if (joystick_ == nullptr) return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
      if (SDL_JoystickGetDeviceInstanceID(index) == id) SDL_JoystickDetachVirtual(index);
    }
  }

 private:
  SDL_Joystick* joystick_ = nullptr;
};
