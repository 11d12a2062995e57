/*
 * Builds, parses and checks a level's record: a key file with a record line placed right after its
 * header. ParseRecord reads the header, then the record line, then the script, in that order.
 * ProvesItself plays the script back headless on the level a source lays and accepts only a
 * completion at the claimed tick. CompletedRun makes a record from a session's recorder, taking
 * the script's length as the tick count it claims.
 */
#include "play/Record.h"

#include <algorithm>
#include <cstdio>

#include "play/HeadlessGame.h"
#include "play/KeyFile.h"
#include "play/KeyFileHeader.h"
#include "play/Replay.h"
#include "play/Session.h"
#include "play/TextEscapes.h"

namespace gemrush {

namespace {

constexpr std::string_view RecordLineStart = "# Gemrush record of ";
constexpr std::string_view PlayedFrom = ", played from \"";
constexpr std::size_t DateLength = 10;  // YYYY-MM-DD
constexpr std::int64_t MillisecondsPerTick = 50;
constexpr std::int64_t MillisecondsPerMinute = 60'000;
constexpr std::int64_t MillisecondsPerSecond = 1'000;
constexpr std::int64_t MillisecondsPerHundredth = 10;

std::string RecordLine(const Record& record) {
  std::string line(RecordLineStart);
  line += record.Date;
  // A built-in level's line ends after the date; a level file's path goes through OneLine and
  // between quotes, which ReadRecordLine strips again.
  if (!record.LevelPath.empty()) (((line += PlayedFrom) += OneLine(record.LevelPath)) += '"');
  return line + "\n";
}

// Checks the shape only: ten characters, dashes at 4 and 7, the rest digits or dashes; month and
// day ranges are not checked.
bool IsDate(std::string_view text) {
  if (text.size() != DateLength || text[4] != '-' || text[7] != '-') return false;
  return std::all_of(text.begin(), text.end(), [](char c) { return c == '-' || (c >= '0' && c <= '9'); });
}

// The record line's date and path; false when the text has no such line.
bool ReadRecordLine(std::string_view text, Record& record) {
  // The line may sit anywhere in the text and ends at the first CR or LF, so CRLF files read as LF
  // ones do.
  const std::size_t start = text.find(RecordLineStart);
  if (start == std::string_view::npos) return false;
  std::string_view line = text.substr(start + RecordLineStart.size());
  line = line.substr(0, line.find_first_of("\r\n"));
  if (!IsDate(line.substr(0, DateLength))) return false;
  record.Date = line.substr(0, DateLength);
  line.remove_prefix(DateLength);
  if (line.empty()) return true;
  // Only the final character has to be a quote, so a path that itself holds quotes is kept whole
  // between the first quote and the last.
  if (!line.starts_with(PlayedFrom) || !line.ends_with('"')) return false;
  line.remove_prefix(PlayedFrom.size());
  line.remove_suffix(1);
  record.LevelPath = line;
  return true;
}

}  // namespace

int Record::LivesLost() const {
  return static_cast<int>(std::count_if(Script.Runs.begin(), Script.Runs.end(),
                                        [](const KeyRun& run) { return run.Kind == RunKind::Resume; }));
}

std::string RecordText(const Record& record) {
  std::string text = KeyFileText({record.Level, RunOutcome::LevelComplete, record.Ticks}, record.Script);
  // The record line follows the header, so that the file still begins as a key file.
  const std::size_t afterHeader = text.find('\n') + 1;
  text.insert(afterHeader, RecordLine(record));
  return text;
}

std::optional<Record> ParseRecord(std::string_view text, std::string& error) {
  const HeaderReading reading = ReadKeyFileHeader(text);
  // Ticks come from the header alone and are not checked against the script here; ProvesItself
  // does that by playing it back.
  if (!reading.Header || reading.Header->Outcome != RunOutcome::LevelComplete) {
    error = reading.Error.empty() ? "no header claiming a completed level" : reading.Error;
    return std::nullopt;
  }
  Record record;
  record.Level = reading.Header->Level;
  record.Ticks = reading.Header->Ticks;
  if (!ReadRecordLine(text, record)) {
    error = "no record line";
    return std::nullopt;
  }
  auto keys = ReadKeyFile(text, record.Level, error);
  if (!keys) return std::nullopt;
  record.Script = std::move(keys->Script);
  return record;
}

bool ProvesItself(const Record& record, const LevelSource& source, std::string& why) {
  const auto level = LevelOfSource(source, why);
  if (!level) return false;
  if (*level != record.Level) {
    why = "the replay is of " + LevelName(record.Level) + ", not of " + LevelName(*level);
    return false;
  }
  HeadlessGame game;
  if (!game.Load(source) || !game.State().LevelReady) {
    why = "the level could not be laid";
    return false;
  }
  // PlayKeyScript stops at a completion or an unresumed death, so a script that completes early
  // yields fewer TicksRun than claimed and fails the check below.
  PlayKeyScript(game, record.Script, record.Script.Length());
  if (game.Outcome() != RunOutcome::LevelComplete || game.TicksRun() != record.Ticks) {
    why = "the replay played back comes to " + std::string(OutcomeName(game.Outcome())) + " after " +
          std::to_string(game.TicksRun()) + " ticks, not to level-complete after " + std::to_string(record.Ticks);
    return false;
  }
  return true;
}

std::optional<Record> CompletedRun(const Session& session, std::string date) {
  const auto& source = session.LevelInPlay();
  if (!source || !session.Recorder().HasReplay()) return std::nullopt;
  std::string error;
  auto level = LevelOfSource(*source, error);
  if (!level) return std::nullopt;
  Record run;
  run.Level = std::move(*level);
  run.Script = session.Recorder().Script();
  run.Ticks = run.Script.Length();
  run.Date = std::move(date);
  if (!source->IsBuiltin()) run.LevelPath = source->Path();
  return run;
}

std::string RecordFileName(const KeyFileLevel& level) {
  if (const auto* builtin = std::get_if<NumberedLevel>(&level))
    return "level" + std::to_string(builtin->Number) + ".keys";
  return "file-" + std::get<LevelFile>(level).Digest + ".keys";
}

std::string NormalSpeedTime(std::int64_t ticks) {
  // Example: 1343 ticks are 67150 ms, which gives 1 minute, 7 seconds and 15 hundredths, written
  // 1:07.15.
  const std::int64_t milliseconds = ticks * MillisecondsPerTick;
  char time[32];
  std::snprintf(time, sizeof time, "%lld:%02lld.%02lld", static_cast<long long>(milliseconds / MillisecondsPerMinute),
                static_cast<long long>(milliseconds % MillisecondsPerMinute / MillisecondsPerSecond),
                static_cast<long long>(milliseconds % MillisecondsPerSecond / MillisecondsPerHundredth));
  return time;
}

std::string WithThousands(std::int64_t count) {
  std::string digits = std::to_string(count);
  constexpr int Group = 3;
  // Commas go in every three digits from the right, stopping before the first digit or the minus
  // sign: 1234567 becomes 1,234,567, -1343 becomes -1,343, and -123 stays as it is.
  for (int at = static_cast<int>(digits.size()) - Group; at > (count < 0 ? 1 : 0); at -= Group) {
    digits.insert(static_cast<std::size_t>(at), ",");
  }
  return digits;
}

}  // namespace gemrush
