#include "play/Session.h"

#include <utility>

#include "play/GameTexts.h"
#include "play/Reads.h"
#include "sim/Attempt.h"
#include "sim/Redraw.h"
#include "sim/Tick.h"
#include "world/BuiltinLevels.h"

namespace gemrush {

// The rules tell of a death or a completed level through the host of the tick; the
// session hears it first, the moment the rules decide it, and passes the rest on.
class Session::TickHost final : public GameHost {
 public:
  TickHost(Session& session, PlayHost& shell) : session_(session), shell_(shell) {}

  void PlayCue(Cue cue) override { shell_.PlayCue(cue); }
  void PumpMessages() override { shell_.PumpMessages(); }
  void ShowFrame(FrameKind kind) override { shell_.ShowFrame(kind); }
  void PlayerDied() override {
    died_ = true;
    session_.PlayerDied();
  }
  void LevelCompleted() override {
    completed_ = true;
    session_.LevelCompleted();
  }

  // A tick that both carries out a death and completes the level counts as a death.
  PlayOutcome Outcome(PlayMode mode) const {
    if (died_) return PlayOutcome::Died;
    if (!completed_) return PlayOutcome::Running;
    switch (mode) {
      case PlayMode::Watch: return PlayOutcome::ReplayEnded;
      case PlayMode::TestPlay: return PlayOutcome::TestEnded;
      case PlayMode::Play: break;
    }
    return PlayOutcome::LevelComplete;
  }

 private:
  Session& session_;
  PlayHost& shell_;
  bool died_ = false;
  bool completed_ = false;
};

namespace {

TestResult ResultOfDeath(DeathCause cause) {
  switch (cause) {
    case DeathCause::Spirit: return TestResult::KilledBySpirit;
    case DeathCause::Rock: return TestResult::Crushed;
    case DeathCause::Skull: return TestResult::SteppedOnBomb;
    case DeathCause::GiveUp:
    case DeathCause::None: break;
  }
  return TestResult::GaveUp;
}

}  // namespace

void Session::Laid(const LevelSource& source, PlayMode mode) {
  source_ = source;
  EndWatch();
  mode_ = mode;
  panel_ = Panel::None;
  inProgress_ = true;
  if (recordPlay_) recorder_.Begin(State());
}

bool Session::Lay(LevelHost& host, const LevelSource& source) {
  if (source.IsBuiltin()) {
    game_.PlayLevel(host, *source.Builtin());
    return true;
  }
  return game_.LoadUserLevel(host, source.Path());
}

bool Session::NewGame(LevelHost& host) {
  pack_.reset();
  game_.NewGame(host);
  Laid(LevelSource::BuiltinLevel(FirstLevel), PlayMode::Play);
  if (gameRunning_) return false;
  gameRunning_ = true;
  return true;
}

void Session::PlayLevel(LevelHost& host, int level) {
  pack_.reset();
  game_.PlayLevel(host, level);
  Laid(LevelSource::BuiltinLevel(level), PlayMode::Play);
}

bool Session::LoadLevel(LevelHost& host, const LevelSource& source) {
  if (!Lay(host, source)) return false;
  pack_.reset();
  Laid(source, PlayMode::Play);
  return true;
}

bool Session::TestPlay(LevelHost& host, const LevelSource& source) {
  if (!Lay(host, source)) return false;
  pack_.reset();
  Laid(source, PlayMode::TestPlay);
  return true;
}

bool Session::PlayPack(LevelHost& host, std::shared_ptr<const LevelPack> pack, std::size_t index) {
  const auto before = std::exchange(pack_, std::move(pack));
  const int lives = std::exchange(State().Lives, NewGameLives);
  if (LayPackLevel(host, index)) return true;
  pack_ = before;
  State().Lives = lives;
  return false;
}

bool Session::LayPackLevel(LevelHost& host, std::size_t index) {
  const PackLevel& level = pack_->Levels.at(index);
  const LevelSource source = LevelSource::File(level.Path);
  if (!Lay(host, source)) return false;
  packIndex_ = index;
  Laid(source, PlayMode::Play);
  return true;
}

bool Session::Restart(LevelHost& host) {
  if (!game_.Restart(host)) return false;
  // A restart of a built-in level may follow an advance: it names the level now.
  const LevelSource source =
      State().CurrentLevel != 0 ? LevelSource::BuiltinLevel(State().CurrentLevel) : source_.value_or(LevelSource{});
  Laid(source, mode_ == PlayMode::TestPlay ? PlayMode::TestPlay : PlayMode::Play);
  return true;
}

bool Session::AcknowledgeMessage(LevelHost& host) {
  panel_ = Panel::None;
  const bool packGoesOn =
      pack_ && game_.ShownMessage() == Message::LevelComplete && packIndex_ + 1 < pack_->Levels.size();
  if (packGoesOn) {
    game_.AcknowledgeMessage(host);
    if (LayPackLevel(host, packIndex_ + 1)) return true;
    inProgress_ = false;
    return false;
  }
  if (game_.AcknowledgeMessage(host) == MessageOutcome::Halted) {
    inProgress_ = false;
    return false;
  }
  Laid(LevelSource::BuiltinLevel(State().CurrentLevel), PlayMode::Play);
  return true;
}

void Session::Resume() {
  game_.Resume();
  panel_ = Panel::None;
  recorder_.Resume();
}

void Session::Stop() {
  gameRunning_ = false;
  inProgress_ = false;
  recorder_.End();
}

void Session::ReadBetweenTicks(ControlSet held, std::uint32_t count) {
  if (mode_ == PlayMode::Watch) return;
  recorder_.RecordReads(held, count);
  MakeReads(State(), held, count);
}

PlayOutcome Session::Tick(PlayHost& host, ControlSet held) {
  if (watched_) {
    MakeWatchedReads();
    if (scriptEnd_ == ScriptEnd::EndsTheWatch && cursor_.AtEnd()) {
      AttemptOver();
      return PlayOutcome::ReplayEnded;
    }
    held = cursor_.Next();
  }
  recorder_.RecordTick(held);
  TickHost tickHost(*this, host);
  RunTick(State(), tickHost, held);
  return tickHost.Outcome(mode_);
}

void Session::MakeWatchedReads() {
  // A run of equal reads is made in a few: a replay asks for no more work between
  // two ticks than play can make.
  while (const auto reads = cursor_.NextReads()) {
    recorder_.RecordReads(reads->Held, reads->Count);
    MakeReads(State(), reads->Held, reads->Count);
  }
}

// A death or a completed level ends the attempt and the ticks; the current tick runs
// to its end.
void Session::AttemptOver() {
  gameRunning_ = false;
  recorder_.End();
}

void Session::PlayerDied() { AttemptOver(); }

void Session::LevelCompleted() {
  AttemptOver();
  const Message message = game_.LevelCompleted();
  panel_ = Panel::Message;
  if (mode_ == PlayMode::TestPlay) testResult_ = TestResult::Completed;
  // Nothing follows the last level or a level of one's own.
  if (message == Message::GameComplete || State().CurrentLevel == 0) inProgress_ = false;
}

Session::DeathFrame Session::DeathAnimationStep() {
  World& world = State();
  const int frame = world.AnimFrame;
  ++world.AnimFrame;
  if (world.AnimFrame <= DeathFrames) return {frame, PlayOutcome::Running};
  world.AnimFrame = 1;
  return {frame, DeathShown()};
}

void Session::RedrawHalted(PlayHost& host) {
  if (State().Drawing) return;
  TickHost tickHost(*this, host);
  Redraw(State(), tickHost, FrameKind::WithoutPlayer);
}

PlayOutcome Session::DeathShown() {
  switch (mode_) {
    case PlayMode::Watch:
      // A watched death spends none of the watcher's lives: the attempt after it is
      // resumed as it was recorded, and a death it does not resume ends the watch.
      if (cursor_.TakeResume()) {
        Resume();
        return PlayOutcome::Resumed;
      }
      panel_ = Panel::Died;
      return PlayOutcome::ReplayEnded;
    case PlayMode::TestPlay: testResult_ = ResultOfDeath(State().KilledBy); return PlayOutcome::TestEnded;
    case PlayMode::Play: break;
  }
  if (game_.DeathShown() == DeathOutcome::DiedPanel) {
    panel_ = Panel::Died;
    return PlayOutcome::DiedPanel;
  }
  panel_ = Panel::Message;
  inProgress_ = false;
  return PlayOutcome::GameOver;
}

bool Session::Watch(LevelHost& host, const LevelSource& source, KeyScript script) {
  if (!Lay(host, source)) return false;
  pack_.reset();
  Laid(source, PlayMode::Watch);
  WatchLaid(std::move(script), ScriptEnd::EndsTheWatch);
  Resume();
  return true;
}

void Session::WatchLaid(KeyScript script, ScriptEnd end) {
  mode_ = PlayMode::Watch;
  watched_ = std::make_shared<const KeyScript>(std::move(script));
  cursor_ = KeyScriptCursor(*watched_);
  scriptEnd_ = end;
}

void Session::EndWatch() {
  watched_.reset();
  cursor_ = KeyScriptCursor();
  if (mode_ == PlayMode::Watch) mode_ = PlayMode::Play;
}

void Session::StopWatching() {
  if (mode_ != PlayMode::Watch) return;
  EndWatch();
  AttemptOver();
  panel_ = Panel::None;
  inProgress_ = false;
}

bool Session::AnswerReplayEnd(LevelHost& host, AfterReplay answer) {
  EndWatch();
  switch (answer) {
    case AfterReplay::PlayFromHere:
      inProgress_ = true;
      // Play taken over from a replay whose keys ran out mid-level goes straight on;
      // a panel that is up is answered as in play.
      if (panel_ != Panel::None) return false;
      recorder_.Continue();
      return true;
    case AfterReplay::RestartLevel:
      if (!Restart(host)) return false;
      Resume();
      return true;
    case AfterReplay::Close: break;
  }
  panel_ = Panel::None;
  inProgress_ = false;
  return false;
}

void Session::EndTestPlay() {
  if (mode_ != PlayMode::TestPlay) return;
  mode_ = PlayMode::Play;
  AttemptOver();
  panel_ = Panel::None;
  inProgress_ = false;
}

std::string Session::Title(Translate translated) const {
  if (!source_) return std::string(GameName);
  if (State().CurrentLevel != 0) return LevelTitle(State(), State().CurrentLevel, translated);
  if (pack_) {
    return PackLevelTitle(pack_->Title, packIndex_ + 1, pack_->Levels.size(), pack_->Levels[packIndex_].FileName,
                          translated);
  }
  return UserLevelTitle(source_->NameShown());
}

}  // namespace gemrush
