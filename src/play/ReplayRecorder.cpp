#include "play/ReplayRecorder.h"

#include "play/HeadlessGame.h"
#include "play/KeyFile.h"
#include "play/Replay.h"

namespace gemrush {

void ReplayRecorder::Begin(const World& world) {
  // clear() keeps the capacity: a new session reuses the last one's room.
  script_.Runs.clear();
  levelAsLaid_ = std::make_shared<const World>(world);
  const LevelSource source = world.CurrentLevel != 0 ? LevelSource::BuiltinLevel(world.CurrentLevel)
                                                     : LevelSource::File(world.UserLevelFile);
  // A file gone since it was laid leaves the replay without a header: keys that name
  // no level rather than keys that name it wrongly.
  std::string error;
  level_ = LevelOfSource(source, error);
  laid_ = true;
  recording_ = true;
}

void ReplayRecorder::Resume() {
  if (!laid_ || recording_) return;
  script_.Append({{}, RunKind::Resume, 1});
  recording_ = true;
}

void ReplayRecorder::Record(const KeyRun& run) {
  if (recording_) script_.Append(run);
}

std::string ReplayRecorder::Text() const {
  if (!level_) return FormatKeyScript(script_);
  HeadlessGame game;
  game.State() = *levelAsLaid_;
  PlayKeyScript(game, script_, script_.Length());
  return KeyFileText({*level_, game.Outcome(), game.TicksRun()}, script_);
}

}  // namespace gemrush
