#include "input/GamepadReader.h"

// The program's main() is its own: SDL is only a library here.
#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <algorithm>
#include <array>
#include <vector>

namespace gemrush {

namespace {

// PadButton follows SDL's order of the standard layout's buttons.
static_assert(PadButtonCount == SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1);
static_assert(static_cast<int>(PadButton::Back) == SDL_CONTROLLER_BUTTON_BACK);
static_assert(static_cast<int>(PadButton::DPadLeft) == SDL_CONTROLLER_BUTTON_DPAD_LEFT);

SDL_GameControllerButton SdlButtonOf(PadButton button) { return static_cast<SDL_GameControllerButton>(button); }

// A stick at rest seldom reads 0, and a worn one drifts; a third of the travel is a
// push nobody makes by accident.
constexpr int StickDeadZone = SDL_JOYSTICK_AXIS_MAX / 3;

struct StickDirection {
  SDL_GameControllerAxis Axis;
  int Sign;  // SDL counts left and up negative
  Control Action;
};

constexpr std::array<StickDirection, 4> StickDirections = {{
    {SDL_CONTROLLER_AXIS_LEFTX, -1, Control::Left},
    {SDL_CONTROLLER_AXIS_LEFTY, -1, Control::Up},
    {SDL_CONTROLLER_AXIS_LEFTX, +1, Control::Right},
    {SDL_CONTROLLER_AXIS_LEFTY, +1, Control::Down},
}};

bool IsPushed(SDL_GameController* pad, const StickDirection& direction) {
  return direction.Sign * SDL_GameControllerGetAxis(pad, direction.Axis) > StickDeadZone;
}

bool IsPlugEvent(const SDL_Event& event) {
  return event.type == SDL_CONTROLLERDEVICEADDED || event.type == SDL_CONTROLLERDEVICEREMOVED;
}

}  // namespace

class GamepadReader::Pads {
 public:
  // Nothing when SDL cannot start its controller support.
  static std::unique_ptr<Pads> Start() {
    // SDL would otherwise take Ctrl+C and the termination signal from the program, and,
    // having no window of its own to be focused, might hear no pad at all.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return nullptr;
    auto pads = std::unique_ptr<Pads>(new Pads);
    pads->OpenAndClose();
    return pads;
  }

  ~Pads() {
    for (SDL_GameController* pad : open_) SDL_GameControllerClose(pad);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }

  Pads(const Pads&) = delete;
  Pads& operator=(const Pads&) = delete;

  // Brings the pads' state up to date and follows pads plugged in or pulled out.
  void TakeNews() {
    SDL_GameControllerUpdate();
    // The queue also fills with every button and axis move; only the plugging counts,
    // the state is read directly, but the rest must go or the queue overflows.
    std::array<SDL_Event, 64> events;
    bool plugged = false;
    int count = 0;
    while ((count = SDL_PeepEvents(events.data(), static_cast<int>(events.size()), SDL_GETEVENT, SDL_FIRSTEVENT,
                                   SDL_LASTEVENT)) > 0) {
      plugged = plugged || std::any_of(events.begin(), events.begin() + count, IsPlugEvent);
    }
    if (plugged) OpenAndClose();
  }

  void Hold(ControlSet& held, const KeyBindingSet& bindings) const {
    for (SDL_GameController* pad : open_) {
      for (const Control control : AllControls) {
        const auto button = bindings.ButtonOf(control);
        if (button && SDL_GameControllerGetButton(pad, SdlButtonOf(*button)) != 0) held.Add(control);
      }
      for (const StickDirection& direction : StickDirections) {
        if (IsPushed(pad, direction)) held.Add(direction.Action);
      }
    }
  }

  Buttons Down() const {
    Buttons down;
    for (SDL_GameController* pad : open_) {
      for (int index = 0; index < PadButtonCount; ++index) {
        if (SDL_GameControllerGetButton(pad, SdlButtonOf(static_cast<PadButton>(index))) != 0) down.set(index);
      }
    }
    return down;
  }

  int Count() const { return static_cast<int>(open_.size()); }

 private:
  Pads() = default;

  // Device indices shift as pads come and go, so rather than follow each event the
  // open pads are matched against the ones connected now.
  void OpenAndClose() {
    std::erase_if(open_, [](SDL_GameController* pad) {
      if (SDL_GameControllerGetAttached(pad) == SDL_TRUE) return false;
      SDL_GameControllerClose(pad);
      return true;
    });
    const int connected = SDL_NumJoysticks();
    for (int index = 0; index < connected; ++index) {
      if (SDL_IsGameController(index) != SDL_TRUE || IsOpen(SDL_JoystickGetDeviceInstanceID(index))) continue;
      if (SDL_GameController* pad = SDL_GameControllerOpen(index)) open_.push_back(pad);
    }
  }

  bool IsOpen(SDL_JoystickID id) const {
    return std::any_of(open_.begin(), open_.end(), [id](SDL_GameController* pad) {
      return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == id;
    });
  }

  std::vector<SDL_GameController*> open_;
};

GamepadReader::GamepadReader() : pads_(Pads::Start()) {}

GamepadReader::~GamepadReader() = default;

ControlSet GamepadReader::ReadGamepad(ControlSet held) {
  if (pads_) {
    pads_->TakeNews();
    pads_->Hold(held, bindings_);
  }
  return held;
}

GamepadReader::Buttons GamepadReader::ReadButtons() {
  if (!pads_) return {};
  pads_->TakeNews();
  return pads_->Down();
}

int GamepadReader::PadsOpen() const { return pads_ ? pads_->Count() : 0; }

}  // namespace gemrush
