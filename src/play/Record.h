#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "play/KeyFileLevel.h"
#include "play/KeyScript.h"
#include "play/LevelSource.h"

namespace gemrush {

// A level's record: the fewest ticks that completed it, with the replay that did it.
// Its file is a key file whose header claims the completion, then a line of its own:
//
//   # Gemrush keys of level 3: level-complete after 3040 ticks
//   # Gemrush record of 2026-12-17, played from "/home/ann/levels/cave.glv"
//
// so `gemrush --run --keys-file` replays a record as it replays any key file.
struct Record {
  KeyFileLevel Level;
  std::int64_t Ticks = 0;
  // YYYY-MM-DD.
  std::string Date;
  // Where a level file was played from, to watch the record again; empty for a
  // built-in level.
  std::string LevelPath;
  KeyScript Script;

  // A life is lost at each death the replay answers with Resume.
  int LivesLost() const;
  bool operator==(const Record&) const = default;
};

std::string RecordText(const Record& record);

// A record file's text; nothing, with `error` saying why, for a file that is not a
// record (no header claiming a completion, no record line, a bad token).
std::optional<Record> ParseRecord(std::string_view text, std::string& error);

// Whether the record holds: `source` lays the level it names (a file with the same
// bytes), and its replay, played back headless from the level's start, completes the
// level at the very tick it claims. `why` says what failed.
bool ProvesItself(const Record& record, const LevelSource& source, std::string& why);

class Session;

// The run that has just completed the level the session plays, as its recorder kept
// it, dated `date`; nothing when nothing was recorded or the level's file can no
// longer be read.
std::optional<Record> CompletedRun(const Session& session, std::string date);

// The name of the file a level's record is kept in: "level3.keys", or "file-" and
// the digest of the level's bytes.
std::string RecordFileName(const KeyFileLevel& level);

// A number of ticks as minutes and seconds at Normal speed, 50 ms a tick: "1:07.15".
std::string NormalSpeedTime(std::int64_t ticks);
// A count with a comma between thousands: "1,343".
std::string WithThousands(std::int64_t count);

}  // namespace gemrush
