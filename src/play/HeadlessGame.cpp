#include "play/HeadlessGame.h"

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
  if (source.IsBuiltin()) {
    session_.PlayLevel(host_, *source.Builtin());
    return true;
  }
  return session_.LoadLevel(host_, source);
}

RunOutcome HeadlessGame::Tick(ControlSet held) { return Ticked(session_.Tick(host_, held)); }

RunOutcome HeadlessGame::TickWatched() { return Ticked(session_.Tick(host_, {})); }

RunOutcome HeadlessGame::DeathShown() {
  if (session_.DeathShown() == PlayOutcome::Resumed) died_ = false;
  return Outcome();
}

RunOutcome HeadlessGame::Ticked(PlayOutcome outcome) {
  ++ticks_;
  died_ = died_ || outcome == PlayOutcome::Died;
  // A watched or tried level ends with its completion, the message panel up.
  completed_ = completed_ || outcome == PlayOutcome::LevelComplete ||
               (outcome != PlayOutcome::Died && session_.ShownPanel() == Panel::Message);
  return Outcome();
}

void HeadlessGame::ReadBetweenTicks(ControlSet held, std::uint32_t count) { session_.ReadBetweenTicks(held, count); }

void HeadlessGame::Resume() {
  session_.Resume();
  died_ = false;
}

RunOutcome HeadlessGame::Outcome() const {
  if (!State().LevelReady) return RunOutcome::NotReady;
  // A tick that both carries out a death and completes the level counts as a death.
  if (died_) return RunOutcome::Died;
  if (completed_) return RunOutcome::LevelComplete;
  return RunOutcome::Running;
}

}  // namespace gemrush
