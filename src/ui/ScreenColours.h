#pragma once

#include <cstdint>

namespace gemrush {

// Below this the pictures lose their colours: 16 bits per pixel (65536) pass.
inline constexpr std::uint64_t MinimumScreenColours = 65000;

// 2 to the power of the bits per pixel, wide enough for 32 bits.
std::uint64_t ColoursOfDepth(int bitsPerPixel);

// The colours the primary screen can show; as many as can be counted without one.
std::uint64_t ScreenColours();

}  // namespace gemrush
