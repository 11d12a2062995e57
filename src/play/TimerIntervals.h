#pragma once

namespace gemrush {

// The intervals of the four timers, in milliseconds, alike in the window and the page.
inline constexpr int StartDelayInterval = 100;
inline constexpr int DeathFrameInterval = 100;
inline constexpr int HaltedRedrawInterval = 500;

// The tick's interval at each speed of the Options menu; a new window plays at Normal.
inline constexpr int MaximumSpeedInterval = 1;
inline constexpr int FastSpeedInterval = 25;
inline constexpr int NormalSpeedInterval = 50;
inline constexpr int SlowSpeedInterval = 75;

inline constexpr double MillisecondsPerSecond = 1000.0;

}  // namespace gemrush
