#include "play/HeadlessGame.h"

#include "play/KeyScript.h"
#include "world/BuiltinLevels.h"
#include "world/PrepareLevel.h"

namespace gemrush {

namespace {
constexpr int NewGameLives = 2;
}  // namespace

std::string_view OutcomeName(RunOutcome outcome) {
  switch (outcome) {
    case RunOutcome::Died: return "died";
    case RunOutcome::LevelComplete: return "level-complete";
    case RunOutcome::NotReady: return "not-ready";
    case RunOutcome::Running: break;
  }
  return "running";
}

HeadlessGame::HeadlessGame()
    : sprites_(std::make_shared<const SpriteSet>()), buffer_(std::make_shared<BackBuffer>()) {
  FillLevelPasswords(world_);
  world_.Lives = NewGameLives;
}

bool HeadlessGame::Load(const LevelSource& source) {
  if (source.Level != 0) {
    BuildLevel(world_, host_, source.Level);
    return PrepareLevel(world_, host_);
  }
  return PrepareLevel(world_, host_, source.Path);
}

RunOutcome HeadlessGame::Tick(std::string_view keys) {
  HoldKeys(keys, host_.HeldKeys);
  RunTick(world_, host_, Screen{*sprites_, *buffer_});
  ++ticks_;
  return Outcome();
}

RunOutcome HeadlessGame::Outcome() const {
  if (!world_.LevelReady) return RunOutcome::NotReady;
  // A tick that both carries out a death and completes the level counts as a death.
  if (host_.Deaths > 0) return RunOutcome::Died;
  if (host_.Completions > 0) return RunOutcome::LevelComplete;
  return RunOutcome::Running;
}

}  // namespace gemrush
