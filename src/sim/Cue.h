#pragma once

#include <array>
#include <string_view>

namespace gemrush {

// The seven sound cues, named after their wave resources.
enum class Cue { Rock, Cage, Diamond, Key, Transport, End, Die };

inline constexpr int CueCount = 7;

inline constexpr std::array<std::string_view, CueCount> CueNames = {"ID_ROCK",      "ID_CAGE", "ID_DIAMOND", "ID_KEY",
                                                                    "ID_TRANSPORT", "ID_END",  "ID_DIE"};

constexpr std::string_view CueName(Cue cue) { return CueNames[static_cast<int>(cue)]; }

}  // namespace gemrush
