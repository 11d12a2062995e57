#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "play/KeyBindings.h"

namespace gemrush {

// Each control answers to this many keys at most, and to one pad button.
inline constexpr int KeysPerControl = 2;
// DirectInput numbers no key 0: an empty place among a control's keys.
inline constexpr std::uint8_t NoKey = 0;

using ControlKeys = std::array<std::uint8_t, KeysPerControl>;

// The keys and pad buttons the player has bound to the controls, starting from the
// table's. Keys are kept by their place on the keyboard (their DirectInput code), so
// a binding made on one layout stays on the same keys on another. No key and no
// button ever holds two controls: a binding that would is refused, naming the
// control that holds it.
class KeyBindingSet {
 public:
  // The table's keys and buttons; a key the table names twice for a control counts
  // once.
  KeyBindingSet();

  // A control's keys in their places, NoKey where there is none.
  const ControlKeys& KeysOf(Control control) const { return keys_[IndexOf(control)]; }
  std::optional<PadButton> ButtonOf(Control control) const { return buttons_[IndexOf(control)]; }

  // The control that holds a key or a button, if any.
  std::optional<Control> HolderOfKey(std::uint8_t code) const;
  std::optional<Control> HolderOfButton(PadButton button) const;

  // Puts `code` in place `place` (0 to KeysPerControl - 1) of the control's keys;
  // NoKey empties the place. Refused when another place holds the key already: the
  // control that holds it comes back, and nothing changes.
  std::optional<Control> BindKey(Control control, int place, std::uint8_t code);
  // Makes `button` the control's pad button, refused as BindKey is.
  std::optional<Control> BindButton(Control control, PadButton button);

  // The bindings as one line of text, for the settings: each control by name, each
  // of its key places as two hex digits (`--` when empty), then `pad` and its
  // button's name: "left cb 2c pad dpleft; up c8 27 pad dpup; ...; giveup 01 -- pad back".
  std::string ToText() const;
  // The bindings a ToText line gives; nothing for a line that is not one, names a
  // control twice or leaves one out, or binds a key or a button twice.
  static std::optional<KeyBindingSet> FromText(std::string_view text);

  bool operator==(const KeyBindingSet&) const = default;

 private:
  // Every key and button let go: where FromText starts.
  void Clear();
  static std::size_t IndexOf(Control control) { return static_cast<std::size_t>(control); }

  std::array<ControlKeys, AllControls.size()> keys_{};
  std::array<std::optional<PadButton>, AllControls.size()> buttons_{};
};

// The controls whose bound keys are down.
ControlSet ControlsOf(const KeySnapshot& keys, const KeyBindingSet& bindings);

}  // namespace gemrush
