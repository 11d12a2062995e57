#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace gemrush {

// The DirectInput code (the PC scan code, extended keys with 0x80 added) of the key
// a browser names by its place on the keyboard (KeyboardEvent.code, named after the
// US layout's label whatever the layout in use): the same physical key the desktop
// reads by its scan code. Nothing for keys the game has no code for.
std::optional<std::uint8_t> DirectInputCodeOfPlace(std::string_view place);

}  // namespace gemrush
