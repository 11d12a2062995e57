#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace gemrush {

// What the keys of the keyboard are labelled on the user's layout. The game reads
// its letter and punctuation keys by their place (the key left of X on a US layout,
// whatever it is labelled), so the instructions name them by their labels.
class KeyLayout {
 public:
  virtual ~KeyLayout() = default;
  // The label of the key at a main-block DirectInput code (the PC scan code): its
  // symbol with Shift held, as key caps show letters in capitals; nothing when the
  // layout has no printable symbol there.
  virtual std::optional<QString> Label(std::uint8_t code) const = 0;
};

// The layout XKB compiles from its rules' names (rules, model, layout, variant,
// options; an empty one takes XKB's default): the first of its layouts. Nothing
// when XKB cannot compile it.
std::unique_ptr<KeyLayout> XkbKeyLayoutNamed(const std::array<std::string, 5>& names);

// The layout the platform reports: the keyboard's first layout on X11 (read through
// XKB); nothing on platforms that cannot tell, where the US labels stand.
std::unique_ptr<KeyLayout> PlatformKeyLayout();

}  // namespace gemrush
