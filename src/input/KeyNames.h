#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "play/KeyBindingSet.h"

namespace gemrush {

class KeyLayout;

// What the player reads for a key, a pad button and the keys of a control. A key that
// prints a symbol is named as `layout` labels it (the US labels without a layout),
// the others by their names: "Left Arrow", "ESCAPE", "Space", "Keypad 4".
QString KeyName(std::uint8_t code, const KeyLayout* layout);
// The label a US layout gives a key, as KeyLayout labels it: its symbol with Shift.
std::optional<QString> UsLabel(std::uint8_t code);
QString PadButtonName(PadButton button);
// A control's keys as the instructions name them, the other key before the first:
// "Z or Left Arrow", "ESCAPE"; empty when no key is bound.
QString KeyLegend(const ControlKeys& keys, const KeyLayout* layout);

}  // namespace gemrush
