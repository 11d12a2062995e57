#include "ui/GameDriver.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include "input/GamepadReader.h"
#include "play/TimerIntervals.h"
#include "sim/Controls.h"
#include "ui/QtText.h"
#include "ui/SpriteLoader.h"
#include "ui/ViewBox.h"
#include "view/Renderer.h"

namespace gemrush {

GameDriver::GameDriver(QWidget& window, ViewBox& view) : QObject(&window), window_(window), view_(view), cues_(this) {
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
    if (code == KeyEscape && session_.IsWatching()) emit watchEscaped();
  });
  session_.RecordPlay();
  view_.installEventFilter(this);
}

bool GameDriver::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &view_ && event->type() == QEvent::Paint) {
    view_.removeEventFilter(this);
    // Once the paint is done and the frame on its way to the screen.
    QTimer::singleShot(0, this, &GameDriver::FinishStarting);
  }
  return QObject::eventFilter(watched, event);
}

void GameDriver::FinishStarting() {
  if (HasFinishedStarting()) return;
  cues_.Open();
  gamepad_ = std::make_unique<GamepadReader>();
  gamepad_->SetBindings(bindings_);
  // Read now rather than at the first frame of play.
  Sprites();
  emit startFinished();
}

const SpriteSet& GameDriver::Sprites() const {
  if (!sprites_) {
    sprites_ = std::make_unique<SpriteSet>();
    LoadSprites(*sprites_);
  }
  return *sprites_;
}

void GameDriver::SetBindings(const KeyBindingSet& bindings) {
  bindings_ = bindings;
  keyboard_.SetBindings(bindings);
  if (gamepad_) gamepad_->SetBindings(bindings);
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

std::array<QTimer*, 4> GameDriver::Timers() const {
  return {startTimer_, tickTimer_, deathAnimationTimer_, haltedRedrawTimer_};
}

void GameDriver::ShowInformation(std::string_view text) { emit informationRaised(ToQString(text)); }

void GameDriver::ShowReadError(std::string_view text) { emit readErrorRaised(ToQString(text)); }

void GameDriver::PlayCue(Cue cue) { cues_.Play(cue); }

void GameDriver::PumpMessages() { QCoreApplication::processEvents(); }

void GameDriver::ShowFrame(FrameKind kind) {
  DrawView(State(), Sprites(), buffer_, kind);
  view_.ShowFrame(buffer_);
}

void GameDriver::StartGame() {
  view_.Clear();
  startTimer_->start();
}

void GameDriver::StopGame() {
  session_.Stop();
  ++stops_;
  tickTimer_->stop();
  startTimer_->stop();
  deathAnimationTimer_->stop();
  haltedRedrawTimer_->stop();
}

void GameDriver::ResumeLevel() {
  session_.Resume();
  ArmStartDelay();
}

void GameDriver::ArmStartDelay() { startTimer_->start(); }

GameDriver::Hold::Hold(GameDriver& driver) : driver_(driver), stopsBefore_(driver.stops_) {
  const auto timers = driver_.Timers();
  for (std::size_t index = 0; index < timers.size(); ++index) {
    if (!timers[index]->isActive()) continue;
    running_ |= static_cast<std::uint8_t>(1u << index);
    timers[index]->stop();
  }
}

GameDriver::Hold::~Hold() {
  if (driver_.stops_ != stopsBefore_) return;
  const auto timers = driver_.Timers();
  for (std::size_t index = 0; index < timers.size(); ++index) {
    if ((running_ & (1u << index)) != 0) timers[index]->start();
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
  while (session_.IsGameRunning()) {
    session_.ReadBetweenTicks(ReadKeys());
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
}

void GameDriver::onTick() {
  if (!sinceFirstTick_.isValid()) sinceFirstTick_.start();
  ++ticksRun_;
  lastTickAt_ = sinceFirstTick_.elapsed();
  Follow(session_.Tick(*this, ReadKeys()));
}

ControlSet GameDriver::ReadKeys() {
  // Like the keyboard, a pad steers the game only while its window is in front. The
  // pad is read either way, so that pads plugged in or pulled out are noticed.
  const ControlSet keys = keyboard_.HeldControls();
  const ControlSet withPad = gamepad_ ? gamepad_->ReadGamepad(keys) : keys;
  return window_.isActiveWindow() ? withPad : keys;
}

void GameDriver::onDeathAnimationFrame() {
  const Session::DeathFrame step = session_.DeathAnimationStep();
  if (const auto sprite = DeathFrameSprite(step.Frame)) {
    view_.CopySprite(Sprites()[*sprite], PlayerScreenX, PlayerScreenY);
  }
  if (step.Outcome == PlayOutcome::Running) return;
  deathAnimationTimer_->stop();
  Follow(step.Outcome);
}

void GameDriver::onHaltedRedraw() { session_.RedrawHalted(*this); }

void GameDriver::Follow(PlayOutcome outcome) {
  switch (outcome) {
    case PlayOutcome::Running: return;
    case PlayOutcome::Died:
      // The current tick runs to its end; the halted view is redrawn behind the
      // animation and whatever panel follows it.
      tickTimer_->stop();
      deathAnimationTimer_->start();
      haltedRedrawTimer_->start();
      return;
    case PlayOutcome::Resumed: ArmStartDelay(); return;
    case PlayOutcome::LevelComplete:
    case PlayOutcome::ReplayEnded:
    case PlayOutcome::TestEnded:
      tickTimer_->stop();
      if (session_.ShownPanel() == Panel::Message) haltedRedrawTimer_->start();
      break;
    case PlayOutcome::DiedPanel:
    case PlayOutcome::GameOver: break;
  }
  emit flowStopped(outcome);
}

}  // namespace gemrush
