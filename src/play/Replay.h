#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "play/HeadlessGame.h"
#include "play/KeyScript.h"

namespace gemrush {

// A replay is a key script that names its level in a header line, "# replay level N"
// or "# replay file NAME" (NAME being the level file's name without its folder).
// Being a comment, the header leaves the script valid for anything that reads key
// scripts; the word "replay" keeps it apart from the solver's "# level N: ..." line.

// The level the first header line names, if there is one. A built-in level whose
// number is not 1 to 8 comes back as level -1, which matches no source.
std::optional<LevelSource> ReplayLevel(std::string_view text);

// The header line naming `source`.
std::string ReplayHeader(const LevelSource& source);

// Whether a replay of `named` may be played on `source`: the same built-in level, or
// a level file of the same name wherever it now lies.
bool IsSameLevel(const LevelSource& named, const LevelSource& source);

// How the run names a level in a message: "level 3" or the file's name.
std::string LevelName(const LevelSource& source);

// Plays `ticks` ticks of `script`, with its reads between ticks where they fall,
// until a completion or a death that no resume answers. Reads after the last tick
// are made when the whole script is played.
void PlayKeyScript(HeadlessGame& game, const KeyScript& script, std::int64_t ticks);

}  // namespace gemrush
