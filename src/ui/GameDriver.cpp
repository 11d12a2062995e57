#include "ui/GameDriver.h"

#include <QCoreApplication>
#include <QTimer>
#include <optional>

#include "play/KeyScript.h"
#include "play/Reads.h"
#include "sim/Contacts.h"
#include "sim/Controls.h"
#include "sim/Tick.h"
#include "ui/QtText.h"
#include "ui/SpriteLoader.h"
#include "ui/TimerIntervals.h"
#include "ui/ViewBox.h"
#include "view/Renderer.h"

namespace gemrush {

namespace {

// The death animation shows DIE1..DIE6, then the empty cell, one a frame.
constexpr int DeathFrames = AnimationFrames + 1;

std::optional<SpriteId> DeathFrameSprite(int frame) {
  if (frame >= 1 && frame <= AnimationFrames) return AnimationSprite(SpriteId::Die1, frame);
  if (frame == DeathFrames) return SpriteId::Space;
  return std::nullopt;
}

}  // namespace

GameDriver::GameDriver(QWidget& window, ViewBox& view)
    : QObject(&window), window_(window), view_(view), sprites_(std::make_unique<SpriteSet>()), cues_(this) {
  startTimer_ = MakeTimer("Timer1", StartDelayInterval);
  tickTimer_ = MakeTimer("Timer3", NormalSpeedInterval);
  // A coarse timer may stretch 1 ms to several; the Maximum speed asks for 1 ms.
  tickTimer_->setTimerType(Qt::PreciseTimer);
  deathAnimationTimer_ = MakeTimer("dieTimer", DeathFrameInterval);
  haltedRedrawTimer_ = MakeTimer("diedTimer", HaltedRedrawInterval);
  connect(startTimer_, &QTimer::timeout, this, &GameDriver::onStartDelayElapsed);
  connect(tickTimer_, &QTimer::timeout, this, &GameDriver::onTick);
  connect(deathAnimationTimer_, &QTimer::timeout, this, &GameDriver::onDeathAnimationFrame);
  connect(haltedRedrawTimer_, &QTimer::timeout, this, &GameDriver::onHaltedRedraw);
  keyboard_.Watch(&window);
  connect(&keyboard_, &KeyboardReader::keyPressed, this, [this](std::uint8_t code) {
    if (code == KeyEscape) StopWatching();
  });
  LoadSprites(*sprites_);
}

GameDriver::~GameDriver() {
  StopGame();
  keyboard_.StopWatching();
}

QTimer* GameDriver::MakeTimer(const char* name, int interval) {
  auto* timer = new QTimer(this);
  timer->setObjectName(QString::fromLatin1(name));
  timer->setInterval(interval);
  return timer;
}

void GameDriver::SetTitle(std::string_view title) { emit titleChanged(ToQString(title)); }

void GameDriver::ShowInformation(std::string_view text) { emit informationRaised(ToQString(text)); }

void GameDriver::ShowReadError(std::string_view text) { emit readErrorRaised(ToQString(text)); }

void GameDriver::PlayCue(Cue cue) { cues_.Play(cue); }

void GameDriver::PumpMessages() { QCoreApplication::processEvents(); }

void GameDriver::ShowFrame(FrameKind kind) {
  DrawView(State(), *sprites_, buffer_, kind);
  view_.ShowFrame(buffer_);
}

// Every way a level is laid begins an attempt's recording: a replay is played back
// from the level as the headless game lays it.
void GameDriver::NewGame() {
  game_.NewGame(*this);
  recorder_.Begin(State());
  StartGame();
}

bool GameDriver::OpensLevel(int level, std::string_view answer) const { return game_.OpensLevel(level, answer); }

void GameDriver::PlayLevel(int level) {
  game_.PlayLevel(*this, level);
  recorder_.Begin(State());
}

bool GameDriver::LoadUserLevel(const std::string& path) {
  if (!game_.LoadUserLevel(*this, path)) return false;
  recorder_.Begin(State());
  return true;
}

MessageOutcome GameDriver::AcknowledgeMessage() {
  const MessageOutcome outcome = game_.AcknowledgeMessage(*this);
  if (outcome == MessageOutcome::NextLevelLaid) recorder_.Begin(State());
  return outcome;
}

bool GameDriver::Restart() {
  if (!game_.Restart(*this)) return false;
  recorder_.Begin(State());
  return true;
}

void GameDriver::StartGame() {
  if (gameRunning_) return;
  view_.Clear();
  gameRunning_ = true;
  startTimer_->start();
}

void GameDriver::StopGame() {
  gameRunning_ = false;
  recorder_.End();
  tickTimer_->stop();
  startTimer_->stop();
  deathAnimationTimer_->stop();
  haltedRedrawTimer_->stop();
}

void GameDriver::ResumeLevel() {
  game_.Resume();
  recorder_.Resume();
  startTimer_->start();
}

void GameDriver::Watch(KeyScript script) {
  watched_ = std::make_unique<WatchedReplay>(std::move(script));
  ResumeLevel();
}

void GameDriver::StopWatching() {
  if (!watched_) return;
  watched_.reset();
  StopGame();
}

void GameDriver::EndWatching(RunOutcome outcome) {
  StopWatching();
  emit watchingEnded(outcome);
}

void GameDriver::MakeWatchedReads() {
  while (const auto reads = watched_->Cursor.NextReads()) {
    recorder_.RecordReads(reads->Held, reads->Count);
    MakeReads(State(), reads->Held, reads->Count);
  }
}

void GameDriver::SetTickInterval(int milliseconds) { tickTimer_->setInterval(milliseconds); }

void GameDriver::onStartDelayElapsed() {
  view_.Clear();
  startTimer_->stop();
  haltedRedrawTimer_->stop();
  deathAnimationTimer_->stop();
  tickTimer_->start();
  PollLoop();
}

void GameDriver::PollLoop() {
  // The keyboard snapshot changes only when an event arrives, so sleeping until the
  // next one loses no key and leaves the processor idle between ticks. Every handler
  // dispatched here may stop the game (or close the window): the test comes after
  // each dispatch. A pad wakes nothing here; the tick reads it.
  while (gameRunning_) {
    const ControlSet keys = ReadKeys();
    recorder_.RecordRead(keys);
    ReadControls(State(), keys);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
}

void GameDriver::onTick() {
  ControlSet keys;
  if (watched_) {
    // The reads the polling loop made before this tick; those after the replay's
    // last tick are made when it ends.
    MakeWatchedReads();
    if (watched_->Cursor.AtEnd()) {
      EndWatching(RunOutcome::Running);
      return;
    }
    keys = watched_->Cursor.Next();
  } else {
    keys = ReadKeys();
  }
  if (!sinceFirstTick_.isValid()) sinceFirstTick_.start();
  ++ticksRun_;
  lastTickAt_ = sinceFirstTick_.elapsed();
  recorder_.RecordTick(keys);
  RunTick(State(), *this, keys);
}

ControlSet GameDriver::ReadKeys() {
  // Like the keyboard, a pad steers the game only while its window is in front. The
  // pad is read either way, so that pads plugged in or pulled out are noticed.
  const ControlSet keys = keyboard_.HeldControls();
  const ControlSet withPad = gamepad_.ReadGamepad(keys);
  return window_.isActiveWindow() ? withPad : keys;
}

// A death or a completed level ends the attempt and the ticks; the current tick
// runs to its end.
void GameDriver::HaltPlay() {
  gameRunning_ = false;
  recorder_.End();
  tickTimer_->stop();
}

void GameDriver::PlayerDied() {
  HaltPlay();
  deathAnimationTimer_->start();
  haltedRedrawTimer_->start();
}

void GameDriver::onDeathAnimationFrame() {
  World& world = State();
  if (const auto frame = DeathFrameSprite(world.AnimFrame)) {
    view_.CopySprite((*sprites_)[*frame], PlayerScreenX, PlayerScreenY);
  }
  ++world.AnimFrame;
  if (world.AnimFrame <= DeathFrames) return;

  deathAnimationTimer_->stop();
  world.AnimFrame = 1;
  // A replay's deaths spend none of the watcher's lives: the attempt after one is
  // resumed as it was recorded, and a death it does not resume ends the replay.
  if (watched_) {
    if (watched_->Cursor.TakeResume()) {
      ResumeLevel();
    } else {
      EndWatching(RunOutcome::Died);
    }
    return;
  }
  emit deathShown(game_.DeathShown());
}

void GameDriver::onHaltedRedraw() {
  if (!State().Drawing) Redraw(State(), *this, FrameKind::WithoutPlayer);
}

void GameDriver::LevelCompleted() {
  HaltPlay();
  if (watched_) {
    EndWatching(RunOutcome::LevelComplete);
    return;
  }
  emit levelCompleted(game_.LevelCompleted());
  haltedRedrawTimer_->start();
}

}  // namespace gemrush
