#include "play/ReplayRecorder.h"

#include "play/Replay.h"
#include "sim/Controls.h"

namespace gemrush {

void ReplayRecorder::Begin(const World& world) {
  // clear() keeps the capacity: a new session reuses the last one's room.
  runs_.clear();
  level_ =
      world.CurrentLevel != 0 ? LevelSource::BuiltinLevel(world.CurrentLevel) : LevelSource::File(world.UserLevelFile);
  laid_ = true;
  recording_ = true;
}

void ReplayRecorder::Resume() {
  if (!laid_ || recording_) return;
  runs_.push_back(Run{0, RunKind::Resume, 1});
  recording_ = true;
}

void ReplayRecorder::Record(const KeySnapshot& keys, RunKind kind) {
  if (!recording_) return;
  // Only the bound controls reach the rules, so they are all a replay needs to hold.
  std::uint8_t held = 0;
  for (std::size_t index = 0; index < KeyBindings.size(); ++index) {
    if (IsControlPressed(keys, KeyBindings[index].Action)) held |= static_cast<std::uint8_t>(1u << index);
  }
  if (!runs_.empty() && runs_.back().Keys == held && runs_.back().Kind == kind) {
    ++runs_.back().Count;
    return;
  }
  runs_.push_back(Run{held, kind, 1});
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
    keyRun.BetweenTicks = run.Kind == RunKind::Read;
    keyRun.Resume = run.Kind == RunKind::Resume;
    script.Runs.push_back(std::move(keyRun));
  }
  return script;
}

std::string ReplayRecorder::Text() const { return ReplayHeader(level_) + FormatKeyScript(Script()); }

}  // namespace gemrush
