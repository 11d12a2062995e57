#pragma once

#include <string>
#include <string_view>

#include "world/LevelHost.h"
#include "world/LevelText.h"
#include "world/World.h"

namespace gemrush {


// The one gate every level passes before play. With a path, the file is read into the
// grid first; without one, the level that BuildLevel laid is scanned. The scan either
// marks the level ready or shows "Error.  " and the last problem it found.
// Returns false only when the file could not be opened or read: the read error has
// then been shown, the level in play is left exactly as it was (grid, title, level
// number and file), and the caller must not go on.
bool PrepareLevel(World& world, LevelHost& host, const std::string& path = {});

// The scan and size checks for a level already in the grid whose file measured
// `size` (all zero for a built-in level); shared by PrepareLevel and the fuzzer.
void ScanLevel(World& world, LevelHost& host, const LevelTextSize& size);

// Bounds of a level read from a file of the given size.
void SetFileLevelBounds(World& world, const LevelTextSize& size);

// The message a refused level shows, with its two spaces after the full stop.
std::string LevelErrorMessage(std::string_view problem);

}  // namespace gemrush
