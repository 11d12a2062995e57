#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/ControlSet.h"

namespace gemrush {

// What a run of a script holds: ticks, reads of the controls between ticks (as the
// window's polling loop makes them in a replay of play in the window), or the mark
// of a death answered by Resume.
enum class RunKind : std::uint8_t { Tick, Read, Resume };

// One token of a script, or several equal ones in a row: a few bytes, so that a long
// recorded session stays small in memory.
struct KeyRun {
  ControlSet Held;
  RunKind Kind = RunKind::Tick;
  // Ticks or reads. A resume is always one: it answers one death, and no time of the
  // game's passes in it.
  std::uint32_t Count = 1;

  bool operator==(const KeyRun&) const = default;
};

struct KeyScript {
  std::vector<KeyRun> Runs;
  // The ticks only: reads between ticks and resumes take no time of the game's.
  std::int64_t Length() const;
  // Adds a run at the end, merged into the last one when that holds the same controls
  // for ticks or reads alike (and the count still fits).
  void Append(const KeyRun& run);
  bool operator==(const KeyScript&) const = default;
};

// Reads of the controls between ticks, all with the same controls held.
struct ReadRun {
  ControlSet Held;
  std::uint32_t Count;
};

// Walks a script tick by tick; past its end no control is held.
class KeyScriptCursor {
 public:
  KeyScriptCursor() = default;
  explicit KeyScriptCursor(const KeyScript& script) : script_(&script) {}
  // The controls of the next tick, passing over any reads not yet taken.
  ControlSet Next();
  // The reads left of the run at hand when reads come before the next tick, all
  // taken at once.
  std::optional<ReadRun> NextReads();
  // Whether a resume comes next (after a death), taking it if so.
  bool TakeResume();
  // Whether nothing is left: no tick, no read, no resume.
  bool AtEnd();

 private:
  const std::vector<KeyRun>& Runs() const;
  // Passes over the runs used up.
  void SkipUsedRuns();

  // Past its end with no script at all.
  const KeyScript* script_ = nullptr;
  std::size_t run_ = 0;
  std::uint32_t usedInRun_ = 0;
};

// Parses "R4 . UR2 E ! ~R2 # comment" ("~" marks reads between ticks, "!" a resume
// after a death); equal tokens in a row become one run. On a bad token returns
// nothing and sets `error`.
std::optional<KeyScript> ParseKeyScript(std::string_view text, std::string& error);

// The script in its own format, one step a line with the ticks until it is over
// ("R .3"), a wait on a line of its own (".40"), reads between ticks beside the tick
// before them and a resume alone; parsed, it gives the same runs.
std::string FormatKeyScript(const KeyScript& script);

}  // namespace gemrush
