#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "world/LevelHost.h"
#include "world/LevelProblem.h"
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

// ScanLevel without its outcome: registers what the level holds and returns every
// error that refuses it, each with its cell, in the order the scan finds them. The
// game names only the last.
std::vector<LevelProblem> ScanLevelErrors(World& world, const LevelTextSize& size);

// Clears the grid and the level state and lays a level file there, with its bounds.
// Returns the file's measures, or nothing when it cannot be opened or read, with
// `failure` naming the file and the failure.
std::optional<LevelTextSize> ReadLevelFile(World& world, const std::string& path, std::string& failure);

// Bounds of a level read from a file of the given size.
void SetFileLevelBounds(World& world, const LevelTextSize& size);

// The message a refused level shows, with its two spaces after the full stop.
std::string LevelErrorMessage(std::string_view problem);

}  // namespace gemrush
