#pragma once

#include <cstdint>
#include <optional>

namespace gemrush {

// X11 and Wayland report a key's evdev code raised by this much as its native scan code.
inline constexpr std::uint32_t EvdevScanCodeOffset = 8;

// The DirectInput code (the PC scan code, extended keys with 0x80 added) of a key
// whose evdev code is given; nothing for keys the game has no code for.
std::optional<std::uint8_t> DirectInputCodeOfEvdev(std::uint32_t evdevCode);

// The DirectInput code of a Qt key, for platforms that give no scan code (the
// offscreen platform of the tests, for one): the key at that place on a US layout,
// for the main block's printing keys, Escape and the arrows.
std::optional<std::uint8_t> DirectInputCodeOfQtKey(int qtKey);

// Whether the platform names keys by their evdev codes (X11 and Wayland).
bool PlatformGivesEvdevCodes();

// Chooses between the two: the physical key where the platform names it by its
// evdev code, the Qt key otherwise.
std::optional<std::uint8_t> DirectInputCodeOf(int qtKey, std::uint32_t nativeScanCode, bool scanCodesAreEvdev);

}  // namespace gemrush
