#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace gemrush {

// A level is at most 91 lines of 90 characters; a file of more than a mebibyte is
// not a level, and reading it whole could keep a window or a check waiting.
inline constexpr std::size_t MaxLevelFileBytes = 1024 * 1024;

// The bytes of a level file, or nothing with `failure` naming the file and the
// failure as the game shows it; a file larger than MaxLevelFileBytes is refused
// before it is read. The window, --check and the editor all read levels here.
std::optional<std::string> ReadLevelFileBytes(const std::string& path, std::string& failure);

}  // namespace gemrush
