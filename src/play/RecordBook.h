#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "play/Record.h"

namespace gemrush {

// What became of a completed run offered to the record book.
struct RecordVerdict {
  // The run proved itself: its replay completes the level at the tick it claims.
  bool Proved = false;
  // It is the level's record now.
  bool NewRecord = false;
  // The level's record now, whichever it is (none when the run did not prove itself
  // and the level had none).
  std::optional<Record> Best;
};

// The records of every level played, one small file each in a folder of the user's
// data: a built-in level by its number, a level file by the digest of its bytes, so
// that an edited file is a new level.
class RecordBook {
 public:
  explicit RecordBook(std::string folder) : folder_(std::move(folder)) {}

  // Reads every record file of the folder. A file that is not a record, or whose
  // name is not its level's, is passed over with one line to `complaints`; none is
  // fatal. A missing folder holds no record.
  void Load(std::ostream& complaints);

  const std::vector<Record>& All() const { return records_; }
  const Record* Find(const KeyFileLevel& level) const;

  // A run that completed the level `source` lays. Kept only when its replay proves it
  // and it beats the level's record (fewer ticks); then written at once, whole or not
  // at all. `error` is set when the record could not be written.
  RecordVerdict Offer(const Record& run, const LevelSource& source, std::string& error);

 private:
  std::string folder_;
  std::vector<Record> records_;
};

// The records folder in the user's data folder: $XDG_DATA_HOME (or ~/.local/share),
// then Gemrush/Gemrush/records, where the window's application data lives.
std::string RecordsFolder();

}  // namespace gemrush
