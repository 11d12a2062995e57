#pragma once

#include <cstddef>
#include <string>

namespace gemrush {

// A key script is a few kilobytes (the longest winning script of a built-in level
// is under 7 kB); a file past this is not a script, and reading it would only fill
// memory.
inline constexpr std::size_t MaxKeyScriptBytes = 4 * 1024 * 1024;

// Reads a key script file whole. Only a plain file of at most MaxKeyScriptBytes is
// read: a directory, a device or a pipe is refused before anything is read from it.
// False, with `error` naming the file and the failure, when it cannot be read.
bool ReadKeyScriptFile(const std::string& path, std::string& text, std::string& error);

}  // namespace gemrush
