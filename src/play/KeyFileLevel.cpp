/*
 * Turns a LevelSource into the level identity a key file records. A built-in level keeps its
 * number, and a file becomes its name without folders plus the digest of its current bytes.
 * LevelOfSource must read the file to digest it, so a failed read gives nothing.
 */
#include "play/KeyFileLevel.h"

#include "play/TextEscapes.h"
#include "world/LevelFile.h"
#include "world/Sha256.h"

namespace gemrush {

namespace {

// Only '/' counts as a separator: "levels/cave.glv" gives "cave.glv", and a path with no slash is
// returned whole.
std::string_view BaseName(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

LevelFile LevelFileOf(std::string_view path, std::string digest) {
  return LevelFile{OneLine(BaseName(path)), std::move(digest)};
}

std::string LevelName(const KeyFileLevel& level) {
  if (const auto* builtin = std::get_if<NumberedLevel>(&level)) return BuiltinLevelName(builtin->Number);
  const auto& file = std::get<LevelFile>(level);
  return "file \"" + file.Name + "\" sha256 " + file.Digest;
}

std::optional<KeyFileLevel> LevelOfSource(const LevelSource& source, std::string& error) {
  if (source.IsBuiltin()) return NumberedLevel{*source.Builtin()};
  std::string failure;
  const auto bytes = ReadLevelFileBytes(source.Path(), failure);
  if (!bytes) {
    error = OneLine(failure);
    return std::nullopt;
  }
  return LevelFileOf(source.Path(), LevelDigest(*bytes));
}

}  // namespace gemrush
