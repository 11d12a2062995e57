/*
 * Reads a level pack folder and keeps a player's progress through it. ReadLevelPack either follows
 * pack.txt, noting a problem for each name it skips, or lists the folder's .glv files sorted by
 * name. PackProgress names its file after a digest of the pack's resolved path. Load fills the
 * completed set from that file, and Complete rewrites the file whole from the set.
 */
#include "play/LevelPack.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "play/RecordBook.h"
#include "world/PlainFile.h"
#include "world/ReplaceFile.h"
#include "world/Sha256.h"

namespace gemrush {

namespace {

namespace fs = std::filesystem;

// A pack file is a title and a list of names.
constexpr std::size_t MaxPackFileBytes = 64 * 1024;
constexpr std::size_t MaxProgressBytes = 1024 * 1024;
constexpr std::string_view CompletedMark = "completed ";

std::optional<std::string> ReadSmallFile(const std::string& path, std::size_t maxBytes, std::string& error) {
  std::string text;
  const auto take = [&text](std::string_view chunk) {
    text += chunk;
    return true;
  };
  if (ReadPlainFile(path, maxBytes, "too large", take, error) != PlainFileRead::Read) return std::nullopt;
  return text;
}

// Splits at '\n' and drops one '\r' before it, so both line ends read alike; a final line end adds
// no empty line, e.g. "a\r\nb\n" gives "a" and "b".
std::vector<std::string> TextLines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string line(text.substr(0, end));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return lines;
}

std::string Trimmed(const std::string& line) {
  const std::size_t first = line.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return line.substr(first, line.find_last_not_of(" \t") - first + 1);
}

LevelProblem PackError(int line, std::string text) { return {ProblemKind::Error, std::move(text), FileCell{line, 1}}; }

void ReadPackFile(const std::vector<std::string>& lines, LevelPack& pack, std::vector<LevelProblem>& problems) {
  // The first line is the title even when blank or starting with '#'; an empty title is later
  // replaced by the folder's name.
  if (!lines.empty()) pack.Title = Trimmed(lines.front());
  std::vector<std::pair<std::string, int>> listed;
  for (std::size_t index = 1; index < lines.size(); ++index) {
    const int line = static_cast<int>(index) + 1;
    const std::string name = Trimmed(lines[index]);
    if (name.empty() || name.front() == '#') continue;
    // Duplicates are checked before the name is vetted, and bad names are remembered too, so a
    // second "../x" is reported as listed again rather than as outside the folder.
    const auto earlier = std::find_if(listed.begin(), listed.end(), [&](const auto& seen) { return seen.first == name; });
    if (earlier != listed.end()) {
      problems.push_back(PackError(line, "Listed again: " + name + " (first on line " +
                                             std::to_string(earlier->second) + ")"));
      continue;
    }
    listed.emplace_back(name, line);
    // The pack names files of its own folder, never a way out of it.
    if (name.find('/') != std::string::npos || name == "." || name == "..") {
      problems.push_back(PackError(line, "Not a file of the pack's folder: " + name));
      continue;
    }
    const fs::path path = fs::path(pack.Folder) / name;
    std::error_code failure;
    // The error-code overload keeps a failed status check from throwing; such a name is treated
    // like a missing file and left out.
    if (!fs::is_regular_file(path, failure)) {
      problems.push_back(PackError(line, "No level file of this name in the pack's folder: " + name));
      continue;
    }
    pack.Levels.push_back({name, path.string()});
  }
}

void ListFolder(LevelPack& pack, std::error_code& failure) {
  for (const auto& entry : fs::directory_iterator(pack.Folder, failure)) {
    const fs::path& path = entry.path();
    std::error_code notFile;
    if (path.extension() == ".glv" && fs::is_regular_file(path, notFile)) {
      pack.Levels.push_back({path.filename().string(), path.string()});
    }
  }
  // Plain string comparison, so "cave10.glv" sorts before "cave2.glv".
  std::sort(pack.Levels.begin(), pack.Levels.end(),
            [](const PackLevel& a, const PackLevel& b) { return a.FileName < b.FileName; });
}

}  // namespace

PackReading ReadLevelPack(const std::string& folder) {
  PackReading reading;
  std::error_code failure;
  if (!fs::is_directory(folder, failure)) {
    reading.Failure = "Cannot open the pack \"" + folder + "\": not a folder";
    return reading;
  }
  LevelPack pack;
  pack.Folder = folder;
  // The default title is the folder's own name; a trailing slash leaves an empty filename after
  // lexically_normal, so "packs/cave/" steps up to "cave".
  fs::path normal = fs::path(folder).lexically_normal();
  if (normal.filename().empty()) normal = normal.parent_path();
  const std::string packFile = (fs::path(folder) / PackFileName).string();
  if (fs::exists(packFile, failure)) {
    std::string error;
    const auto text = ReadSmallFile(packFile, MaxPackFileBytes, error);
    if (!text) {
      reading.Failure = "Cannot read \"" + packFile + "\": " + error;
      return reading;
    }
    ReadPackFile(TextLines(*text), pack, reading.Problems);
    if (pack.Title.empty()) pack.Title = normal.filename().string();
  } else {
    pack.Title = normal.filename().string();
    ListFolder(pack, failure);
    if (failure) {
      reading.Failure = "Cannot read the pack \"" + folder + "\": " + failure.message();
      return reading;
    }
  }
  reading.Pack = std::move(pack);
  return reading;
}

PackProgress::PackProgress(const std::string& dataFolder, const std::string& folder) : folder_(dataFolder) {
  std::error_code failure;
  // Digesting the weakly canonical path lets "./packs/cave" and "packs/cave" share one progress
  // file; if resolution fails, the path as given is digested instead.
  const fs::path canonical = fs::weakly_canonical(folder, failure);
  path_ = (fs::path(dataFolder) / ("pack-" + LevelDigest((failure ? fs::path(folder) : canonical).string()) + ".txt"))
              .string();
}

void PackProgress::Load() {
  completed_.clear();
  std::string error;
  const auto text = ReadSmallFile(path_, MaxProgressBytes, error);
  if (!text) return;
  for (const std::string& line : TextLines(*text)) {
    // Lines without the mark, such as the header comment, are ignored; the rest of a marked line
    // is the file name, untrimmed.
    if (line.starts_with(CompletedMark)) completed_.insert(line.substr(CompletedMark.size()));
  }
}

std::optional<std::size_t> PackProgress::NextLevel(const LevelPack& pack) const {
  for (std::size_t index = 0; index < pack.Levels.size(); ++index) {
    if (!IsCompleted(pack.Levels[index].FileName)) return index;
  }
  return std::nullopt;
}

bool PackProgress::Complete(const std::string& fileName, std::string& error) {
  completed_.insert(fileName);
  std::string text = "# Gemrush pack progress\n";
  // Written from the set, so names come sorted and once each, whatever order they were completed
  // in.
  for (const std::string& name : completed_) ((text += CompletedMark) += name) += '\n';
  std::error_code made;
  // Its error is not checked; only ReplaceFile's result decides the return.
  fs::create_directories(folder_, made);
  return ReplaceFile(path_, text, error);
}

// Beside the records folder, under the same parent.
std::string PacksFolder() { return (fs::path(RecordsFolder()).parent_path() / "packs").string(); }

}  // namespace gemrush
