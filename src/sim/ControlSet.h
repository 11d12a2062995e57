#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

namespace gemrush {

// What a player can ask of the game: a direction, or giving up a life.
enum class Control : std::uint8_t { Left, Up, Right, Down, GiveUp };

inline constexpr std::array<Control, 5> AllControls = {Control::Left, Control::Up, Control::Right, Control::Down,
                                                       Control::GiveUp};

// The controls held at one moment. The rules read nothing else: which device held
// them (a keyboard's keys, a game pad, a key script) is settled before they come in.
class ControlSet {
 public:
  constexpr ControlSet() = default;
  constexpr ControlSet(std::initializer_list<Control> controls) {
    for (Control control : controls) Add(control);
  }

  constexpr void Add(Control control) { bits_ |= BitOf(control); }
  constexpr bool Has(Control control) const { return (bits_ & BitOf(control)) != 0; }
  constexpr bool IsEmpty() const { return bits_ == 0; }

  constexpr ControlSet operator|(ControlSet other) const {
    ControlSet both = *this;
    both.bits_ |= other.bits_;
    return both;
  }
  constexpr bool operator==(const ControlSet&) const = default;

 private:
  static constexpr std::uint8_t BitOf(Control control) {
    return static_cast<std::uint8_t>(1u << static_cast<unsigned>(control));
  }

  std::uint8_t bits_ = 0;
};

}  // namespace gemrush
