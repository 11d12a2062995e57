#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "input/GamepadReader.h"
#include "input/KeyboardReader.h"
#include "play/HeadlessGame.h"
#include "play/KeyScript.h"
#include "play/ReplayRecorder.h"
#include "sim/Game.h"
#include "sim/GameHost.h"
#include "ui/CuePlayer.h"
#include "view/BackBuffer.h"
#include "view/SpriteSet.h"
#include "world/World.h"

class QTimer;
class QWidget;

namespace gemrush {

class ViewBox;

// Runs the game in the window: owns the one Game (and so the one World), the
// sprites, the back buffer, the cues, the keyboard reader and the four timers,
// and is the host the rules call. It shows frames on the view; everything else it
// has to show (the title, messages, the outcome of a death or a completed level)
// it announces, and the window puts it on screen.
//
// Every handler runs on the window's one thread. The tick and the polling loop pump
// the message queue, so menu commands, buttons and other timers can run nested
// inside them and change the world under their feet; that is how the game behaves.
class GameDriver : public QObject, public GameHost {
  Q_OBJECT

 public:
  // Reads the keys of `window` and shows the game on `view`, a part of it.
  GameDriver(QWidget& window, ViewBox& view);
  ~GameDriver() override;

  // What the rules ask of the window.
  void SetTitle(std::string_view title) override;
  void ShowInformation(std::string_view text) override;
  void ShowReadError(std::string_view text) override;
  void PlayCue(Cue cue) override;
  void PumpMessages() override;
  void ShowFrame(FrameKind kind) override;
  void PlayerDied() override;
  void LevelCompleted() override;

  // The flow of play, as the menus and panels ask for it; the Game decides. New
  // Game starts play itself; the others lay a level (or not) and leave it to the
  // caller to resume on the outcome.
  void NewGame();
  bool OpensLevel(int level, std::string_view answer) const;
  void PlayLevel(int level);
  // False when the file could not be read: the level in play stays.
  bool LoadUserLevel(const std::string& path);
  MessageOutcome AcknowledgeMessage();
  // False when a user level's file can no longer be read.
  bool Restart();

  // Arms the start delay, after which the tick runs and the polling loop reads the
  // keys until the game stops; does nothing while a game is running.
  void StartGame();
  // Stops every timer: no tick, no animation, no redraw until play is set going.
  void StopGame();
  // The player back at the start, and after the start delay the tick runs again,
  // without a polling loop.
  void ResumeLevel();
  // Reads the controls after every event until the game stops.
  void PollLoop();

  // Plays a replay on the level just laid, from its start, at the current speed:
  // its keys and its reads between ticks take the place of the keyboard's and the
  // pads', and its deaths are resumed as they were recorded. Escape stops it.
  void Watch(KeyScript script);
  // Play halts where the replay stands; nothing when none is being watched.
  void StopWatching();
  bool IsWatching() const { return watched_ != nullptr; }

  void SetSoundOn(bool on) { cues_.SetSoundOn(on); }
  void SetTickInterval(int milliseconds);

  World& State() { return game_.State(); }
  const World& State() const { return game_.State(); }
  bool IsGameRunning() const { return gameRunning_; }
  std::int64_t TicksRun() const { return ticksRun_; }
  // Milliseconds from the first tick of the run to the last.
  std::int64_t TickingTime() const { return lastTickAt_; }
  const CuePlayer& Cues() const { return cues_; }
  const SpriteSet& Sprites() const { return *sprites_; }
  const BackBuffer& Buffer() const { return buffer_; }
  const KeyboardReader& Keyboard() const { return keyboard_; }
  // The play on the level laid last: every attempt, each death resumed, to the
  // attempt under way or the last one's death or completion.
  const ReplayRecorder& Recorder() const { return recorder_; }

 public slots:
  // What the four timers run: the start delay ending (Timer1), a game tick (Timer3),
  // a frame of the death animation (dieTimer) and the redraw while play is halted
  // after a death or a completed level (diedTimer). Tests call them by hand so
  // that nothing depends on the machine's speed.
  void onStartDelayElapsed();
  void onTick();
  void onDeathAnimationFrame();
  void onHaltedRedraw();

 signals:
  void titleChanged(const QString& title);
  // Each returns once the user has seen the text.
  void informationRaised(const QString& text);
  void readErrorRaised(const QString& text);
  // The death animation has ended and a life is spent; play is halted.
  void deathShown(DeathOutcome outcome);
  // The last diamond is collected; play is halted until the message is answered.
  void levelCompleted(Message message);
  // A replay watched has played to its end: a completion, a death it does not
  // resume, or its last keys (Running). Play is halted; no life was spent.
  void watchingEnded(RunOutcome outcome);

 private:
  void HaltPlay();
  void EndWatching(RunOutcome outcome);
  // The replay's reads of the controls that come before its next tick.
  void MakeWatchedReads();
  QTimer* MakeTimer(const char* name, int interval);
  // The controls as the rules see them: the keyboard's, and a game pad's with them.
  ControlSet ReadKeys();

  Game game_;
  QWidget& window_;
  ViewBox& view_;
  std::unique_ptr<SpriteSet> sprites_;
  BackBuffer buffer_;
  CuePlayer cues_;
  KeyboardReader keyboard_;
  GamepadReader gamepad_;
  ReplayRecorder recorder_;
  struct WatchedReplay {
    explicit WatchedReplay(KeyScript script) : Script(std::move(script)), Cursor(Script) {}
    KeyScript Script;
    KeyScriptCursor Cursor;
  };
  std::unique_ptr<WatchedReplay> watched_;
  QTimer* startTimer_ = nullptr;
  QTimer* tickTimer_ = nullptr;
  QTimer* deathAnimationTimer_ = nullptr;
  QTimer* haltedRedrawTimer_ = nullptr;
  bool gameRunning_ = false;
  std::int64_t ticksRun_ = 0;
  QElapsedTimer sinceFirstTick_;
  std::int64_t lastTickAt_ = 0;
};

}  // namespace gemrush
