#include "play/HeadlessGame.h"

#include "play/Reads.h"
#include "sim/Tick.h"

namespace gemrush {

std::string_view OutcomeName(RunOutcome outcome) {
  switch (outcome) {
    case RunOutcome::Died: return "died";
    case RunOutcome::LevelComplete: return "level-complete";
    case RunOutcome::NotReady: return "not-ready";
    case RunOutcome::Running: break;
  }
  return "running";
}

bool HeadlessGame::Load(const LevelSource& source) {
  if (source.Level != 0) {
    game_.PlayLevel(host_, source.Level);
    return true;
  }
  return game_.LoadUserLevel(host_, source.Path);
}

RunOutcome HeadlessGame::Tick(ControlSet held) {
  RunTick(game_.State(), host_, held);
  ++ticks_;
  return Outcome();
}

void HeadlessGame::ReadBetweenTicks(ControlSet held, std::int64_t count) { MakeReads(game_.State(), held, count); }

void HeadlessGame::Resume() {
  game_.Resume();
  host_.Deaths = 0;
}

RunOutcome HeadlessGame::Outcome() const {
  if (!game_.State().LevelReady) return RunOutcome::NotReady;
  // A tick that both carries out a death and completes the level counts as a death.
  if (host_.Deaths > 0) return RunOutcome::Died;
  if (host_.Completions > 0) return RunOutcome::LevelComplete;
  return RunOutcome::Running;
}

}  // namespace gemrush
