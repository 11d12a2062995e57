#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "play/LevelSource.h"

namespace gemrush {

// A built-in level, by its number (1 to 8).
struct NumberedLevel {
  int Number;
  bool operator==(const NumberedLevel&) const = default;
};

// A level file, by its name and its bytes: the name without its folder, as a key file
// writes it (escaped to one line), and the SHA-256 digest of the file's bytes. A file
// moved elsewhere is the same level; one renamed or changed by a byte is not.
struct LevelFile {
  std::string Name;
  std::string Digest;
  bool operator==(const LevelFile&) const = default;
};

// The level a key file is for, compared with the level in play before its keys are
// played: keys played on another level would be a different game.
using KeyFileLevel = std::variant<NumberedLevel, LevelFile>;

// The level file at `path` whose bytes have this digest.
LevelFile LevelFileOf(std::string_view path, std::string digest);

// How key files and messages name a level: `level 3`, or
// `file "cave.glv" sha256 ` and the digest.
std::string LevelName(const KeyFileLevel& level);

// The level `source` lays, a file as its bytes are now. Nothing, with `error` naming
// the file and the failure, when the file cannot be read.
std::optional<KeyFileLevel> LevelOfSource(const LevelSource& source, std::string& error);

}  // namespace gemrush
