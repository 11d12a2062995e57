#include "play/ReplayRecorder.h"

#include "play/Replay.h"
#include "sim/Controls.h"

namespace gemrush {

void ReplayRecorder::Begin(const World& world, bool fromLaidLevel) {
  // clear() keeps the capacity: a new attempt reuses the last one's room.
  runs_.clear();
  level_ = LevelSource{world.CurrentLevel, world.CurrentLevel == 0 ? world.UserLevelFile : std::string()};
  recording_ = true;
  fromLaidLevel_ = fromLaidLevel;
}

void ReplayRecorder::Resume(const World& world) {
  if (recording_ && fromLaidLevel_ && runs_.empty()) return;
  Begin(world, false);
}

void ReplayRecorder::Record(const KeySnapshot& keys, bool betweenTicks) {
  if (!recording_) return;
  // Only the bound controls reach the rules, so they are all a replay needs to hold.
  std::uint8_t held = 0;
  for (std::size_t index = 0; index < KeyBindings.size(); ++index) {
    if (IsControlPressed(keys, KeyBindings[index].Action)) held |= static_cast<std::uint8_t>(1u << index);
  }
  if (!runs_.empty() && runs_.back().Keys == held && runs_.back().BetweenTicks == betweenTicks) {
    ++runs_.back().Count;
    return;
  }
  runs_.push_back(Run{held, betweenTicks, 1});
}

KeyScript ReplayRecorder::Script() const {
  KeyScript script;
  script.Runs.reserve(runs_.size());
  for (const Run& run : runs_) {
    KeyRun keyRun;
    for (std::size_t index = 0; index < KeyBindings.size(); ++index) {
      if ((run.Keys & (1u << index)) != 0) keyRun.Keys += KeyBindings[index].ScriptLetter;
    }
    keyRun.Ticks = run.Count;
    keyRun.BetweenTicks = run.BetweenTicks;
    script.Runs.push_back(std::move(keyRun));
  }
  return script;
}

std::string ReplayRecorder::Text() const { return ReplayHeader(level_) + FormatKeyScript(Script()); }

}  // namespace gemrush
