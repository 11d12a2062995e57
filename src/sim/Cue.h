#pragma once

namespace gemrush {

// The seven sound cues; the sound each plays is named in the table of the game's texts.
enum class Cue { Rock, Cage, Diamond, Key, Transport, End, Die };

inline constexpr int CueCount = 7;

}  // namespace gemrush
