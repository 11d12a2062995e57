#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "world/LevelProblem.h"

namespace gemrush {

// A level of a pack: its file name in the pack's folder, and its path.
struct PackLevel {
  std::string FileName;
  std::string Path;
  bool operator==(const PackLevel&) const = default;
};

// A folder of level files played one after another. Its optional pack.txt gives a
// title on its first line and the levels' order, one file name a line after it (blank
// lines and lines starting with # are passed over); without it the pack is every .glv
// file of the folder in the order of their names, titled with the folder's name.
struct LevelPack {
  std::string Folder;
  std::string Title;
  std::vector<PackLevel> Levels;
};

inline constexpr const char* PackFileName = "pack.txt";

// A pack as read, with the problems of its pack.txt at their lines: a name with no
// file, a name listed twice, a name outside the folder. Levels with a problem are
// left out. Nothing, with `failure`, when the folder or its pack.txt cannot be read.
struct PackReading {
  std::optional<LevelPack> Pack;
  std::vector<LevelProblem> Problems;
  std::string Failure;
};

PackReading ReadLevelPack(const std::string& folder);

// What a player has done in a pack: the levels completed, by file name. Kept in the
// user's data folder, one small file per pack, replaced whole or not at all.
class PackProgress {
 public:
  // The progress of the pack in `folder`, kept under `dataFolder`.
  PackProgress(const std::string& dataFolder, const std::string& folder);

  // Reads what was kept; a missing or damaged file is no progress.
  void Load();
  bool IsCompleted(const std::string& fileName) const { return completed_.contains(fileName); }
  // The first level not completed, in the pack's order; nothing when all are.
  std::optional<std::size_t> NextLevel(const LevelPack& pack) const;
  // Whether any level of the pack has been completed.
  bool HasAny() const { return !completed_.empty(); }
  // Marks a level completed and writes the progress; false with `error` when it
  // could not be written (the old progress stays).
  bool Complete(const std::string& fileName, std::string& error);
  const std::string& Path() const { return path_; }

 private:
  std::string folder_;
  std::string path_;
  std::set<std::string> completed_;
};

// The folder of the packs' progress: beside the records, in the user's data folder.
std::string PacksFolder();

}  // namespace gemrush
