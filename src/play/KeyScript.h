#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "world/World.h"

namespace gemrush {

// The keys of a headless run: one set of held keys for a number of ticks, or (in a
// replay of play in the window) for a number of reads of the controls between ticks,
// or the mark of a death answered by Resume.
struct KeyRun {
  std::string Keys;        // some of "LRUDE", empty for no key
  std::int64_t Ticks = 1;  // with BetweenTicks, the number of reads
  bool BetweenTicks = false;
  // The attempt before it ended in a death, and play resumes from the start cell
  // in the cave as the death left it; no keys, no time of the game's.
  bool Resume = false;
};

struct KeyScript {
  std::vector<KeyRun> Runs;
  // The ticks only: reads between ticks and resumes take no time of the game's.
  std::int64_t Length() const;
};

// Walks a script tick by tick; past its end no key is held.
class KeyScriptCursor {
 public:
  KeyScriptCursor() = default;
  explicit KeyScriptCursor(const KeyScript& script) : script_(&script) {}
  // The keys of the next tick, passing over any reads not yet taken.
  std::string_view Next();
  // The keys of the next read between ticks when one comes before the next tick.
  std::optional<std::string_view> NextRead();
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
  std::int64_t usedInRun_ = 0;
};

// Parses "R4 . UR2 E ! ~R2 # comment" ("~" marks reads between ticks, "!" a resume
// after a death). On a bad token returns nothing and sets `error`.
std::optional<KeyScript> ParseKeyScript(std::string_view text, std::string& error);

// Writes the snapshot a keyboard would give with exactly these keys down.
void HoldKeys(std::string_view keys, KeySnapshot& snapshot);

// The script in its own format, one token per line.
std::string FormatKeyScript(const KeyScript& script);

}  // namespace gemrush
