/*
 * Keeps the records of every level in one folder. Load reads each .keys file, drops any that fails
 * to parse or whose file name is not RecordFileName of its level, and sorts the rest. Offer copies
 * the level's current record, proves the new run by playback, and writes it through ReplaceFile
 * only when it has strictly fewer ticks. The sorted vector is updated only after that write
 * succeeds.
 */
#include "play/RecordBook.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "play/TextEscapes.h"
#include "world/PlainFile.h"
#include "world/ReplaceFile.h"

namespace gemrush {

namespace {

// A record is a small key file; anything much larger is not one.
constexpr std::size_t MaxRecordBytes = 4 * 1024 * 1024;

std::optional<Record> ReadRecordFile(const std::string& path, std::string& error) {
  std::string text;
  const auto take = [&text](std::string_view chunk) {
    text += chunk;
    return true;
  };
  // Any result but a full read gives no record; the text is parsed only once all of it has been
  // taken within the size cap.
  if (ReadPlainFile(path, MaxRecordBytes, "too large for a record", take, error) != PlainFileRead::Read) {
    return std::nullopt;
  }
  return ParseRecord(text, error);
}

// Built-in levels first, by number; then level files by name.
bool ListedBefore(const Record& a, const Record& b) {
  // The variant's alternative index sets the groups, so built-in levels come first only while
  // NumberedLevel precedes LevelFile in KeyFileLevel.
  if (a.Level.index() != b.Level.index()) return a.Level.index() < b.Level.index();
  if (const auto* builtin = std::get_if<NumberedLevel>(&a.Level)) {
    return builtin->Number < std::get<NumberedLevel>(b.Level).Number;
  }
  return std::get<LevelFile>(a.Level).Name < std::get<LevelFile>(b.Level).Name;
}

}  // namespace

void RecordBook::Load(std::ostream& complaints) {
  // Cleared first, so loading again replaces the book rather than adding to it; a missing or
  // unreadable folder leaves it empty with no complaint.
  records_.clear();
  std::error_code failure;
  std::filesystem::directory_iterator files(folder_, failure);
  if (failure) return;
  for (const auto& entry : files) {
    const std::filesystem::path path = entry.path();
    // Files of any other extension are skipped without a complaint.
    if (path.extension() != ".keys") continue;
    std::string error;
    auto record = ReadRecordFile(path.string(), error);
    if (record && RecordFileName(record->Level) != path.filename().string()) {
      error = "it is named for another level";
      record.reset();
    }
    if (!record) {
      complaints << "gemrush: record " << OneLine(path.string()) << " passed over: " << OneLine(error) << '\n';
      continue;
    }
    records_.push_back(std::move(*record));
  }
  std::sort(records_.begin(), records_.end(), ListedBefore);
}

// The pointer is into records_: an Offer that adds a level pushes and sorts, which can move every
// record, and an Offer that beats one overwrites it in place.
const Record* RecordBook::Find(const KeyFileLevel& level) const {
  const auto found =
      std::find_if(records_.begin(), records_.end(), [&](const Record& record) { return record.Level == level; });
  return found == records_.end() ? nullptr : &*found;
}

RecordVerdict RecordBook::Offer(const Record& run, const LevelSource& source, std::string& error) {
  RecordVerdict verdict;
  const auto best =
      std::find_if(records_.begin(), records_.end(), [&](const Record& record) { return record.Level == run.Level; });
  if (best != records_.end()) verdict.Best = *best;
  std::string why;
  verdict.Proved = ProvesItself(run, source, why);
  // A tie keeps the old record: with 3040 ticks on the book, a run of 3040 is not kept and one of
  // 3039 is. Best then still holds the old record, or none.
  if (!verdict.Proved || (verdict.Best && verdict.Best->Ticks <= run.Ticks)) return verdict;

  std::error_code made;
  // A failure to create the folder is not reported here; it surfaces as ReplaceFile's failure
  // below.
  std::filesystem::create_directories(folder_, made);
  const std::string path = (std::filesystem::path(folder_) / RecordFileName(run.Level)).string();
  // On a failed write the book in memory is left as it was, so it holds no record that was not
  // written.
  if (!ReplaceFile(path, RecordText(run), error)) {
    error = "cannot write \"" + OneLine(path) + "\": " + error;
    return verdict;
  }
  verdict.NewRecord = true;
  verdict.Best = run;
  if (best != records_.end()) {
    *best = run;
  } else {
    records_.push_back(run);
    std::sort(records_.begin(), records_.end(), ListedBefore);
  }
  return verdict;
}

std::string RecordsFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  std::filesystem::path folder;
  // Only an absolute XDG_DATA_HOME is used; with HOME unset as well, the folder becomes the
  // relative path .local/share.
  if (dataHome != nullptr && *dataHome == '/') {
    folder = dataHome;
  } else {
    const char* home = std::getenv("HOME");
    folder = std::filesystem::path(home != nullptr ? home : "") / ".local" / "share";
  }
  return (folder / "Gemrush" / "Gemrush" / "records").string();
}

}  // namespace gemrush
