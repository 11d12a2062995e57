#pragma once

#include <optional>
#include <string>

namespace gemrush {

// Where a level comes from: a built-in level by its number, or a level file. A file
// may be shown under another name than the one it is read from: the level editor's
// test play reads a copy of the author's level, and names the author's own file.
class LevelSource {
 public:
  // An empty file name: no level at all.
  LevelSource() = default;
  static LevelSource BuiltinLevel(int level) { return LevelSource(level, {}, {}); }
  static LevelSource File(std::string path, std::string shownPath = {}) {
    return LevelSource(std::nullopt, std::move(path), std::move(shownPath));
  }

  bool IsBuiltin() const { return builtin_.has_value(); }
  // The built-in level's number, or nothing for a file.
  const std::optional<int>& Builtin() const { return builtin_; }
  // The file read, when not built-in.
  const std::string& Path() const { return path_; }
  // The file named in the caption and in messages.
  const std::string& NameShown() const { return shownPath_.empty() ? path_ : shownPath_; }

 private:
  LevelSource(std::optional<int> builtin, std::string path, std::string shownPath)
      : builtin_(builtin), path_(std::move(path)), shownPath_(std::move(shownPath)) {}

  std::optional<int> builtin_;
  std::string path_;
  std::string shownPath_;
};

// How the command line and messages name a built-in level: "level 3".
std::string BuiltinLevelName(int level);

// How the command line names where a level comes from: "level 3", or the file's path
// made fit for one line of output.
std::string SourceName(const LevelSource& source);

}  // namespace gemrush
