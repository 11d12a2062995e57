#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "input/KeyboardReader.h"
#include "play/PlayHost.h"
#include "play/Session.h"
#include "ui/CuePlayer.h"
#include "view/BackBuffer.h"
#include "view/SpriteSet.h"
#include "world/World.h"

class QTimer;
class QWidget;

namespace gemrush {

class GamepadReader;
class ViewBox;

// Runs the window's game: the four timers, the view, the sprites and back buffer,
// the cues and the key readers around the one Session, which decides. It is the
// host the session's ticks show themselves through; what the flow comes to that
// the window must show (panels, the end of a watch or a test play) it announces.
//
// Every handler runs on the window's one thread. The tick and the polling loop pump
// the message queue, so menu commands, buttons and other timers can run nested
// inside them and change the world under their feet; that is how the game behaves.
//
// The window's first frame needs neither sound nor pads nor sprites, and asking the
// machine for its audio outputs, starting the pads' library and reading the pictures
// would hold that frame back: the start is finished as soon as the view has first
// been painted. Until then a cue is held (CuePlayer) and no pad is read; the sprites
// are read when first needed, if that comes sooner.
class GameDriver : public QObject, public PlayHost {
  Q_OBJECT

 public:
  // Reads the keys of `window` and shows the game on `view`, a part of it.
  GameDriver(QWidget& window, ViewBox& view);
  ~GameDriver() override;

  // What the session asks of the window.
  void ShowInformation(std::string_view text) override;
  void ShowReadError(std::string_view text) override;
  void PlayCue(Cue cue) override;
  void PumpMessages() override;
  void ShowFrame(FrameKind kind) override;

  Session& Flow() { return session_; }
  const Session& Flow() const { return session_; }
  World& State() { return session_.State(); }
  const World& State() const { return session_.State(); }

  // The timers, as the flow's steps ask for them.
  // New Game's start: the view cleared, the start delay armed, then the polling loop.
  void StartGame();
  // Stops the session and every timer: no tick, no animation, no redraw until play
  // is set going.
  void StopGame();
  // The player back at the start, and after the start delay the tick runs again,
  // without a polling loop.
  void ResumeLevel();
  // The start delay alone: play goes on where it stands.
  void ArmStartDelay();
  // Reads the controls after every event until the game stops.
  void PollLoop();

  // Holds every timer while a box is open that must leave the game exactly as it
  // was; they run again when the hold is let go, unless the game was stopped meanwhile.
  class Hold {
   public:
    explicit Hold(GameDriver& driver);
    ~Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

   private:
    GameDriver& driver_;
    std::uint8_t running_ = 0;
    std::uint64_t stopsBefore_ = 0;
  };

  // Opens the audio outputs and the pads and reads the sprites, once; what the first
  // paint of the view sets going, and announces with startFinished.
  void FinishStarting();
  bool HasFinishedStarting() const { return gamepad_ != nullptr; }

  void SetSoundOn(bool on) { cues_.SetSoundOn(on); }
  void SetTickInterval(int milliseconds);

  std::int64_t TicksRun() const { return ticksRun_; }
  // Milliseconds from the first tick of the run to the last.
  std::int64_t TickingTime() const { return lastTickAt_; }
  const CuePlayer& Cues() const { return cues_; }
  const SpriteSet& Sprites() const;
  const BackBuffer& Buffer() const { return buffer_; }
  const KeyboardReader& Keyboard() const { return keyboard_; }
  // The pads' reader, once the start is finished.
  GamepadReader* Gamepad() { return gamepad_.get(); }

  // The keys and pad buttons the controls answer to from now on.
  void SetBindings(const KeyBindingSet& bindings);
  const KeyBindingSet& Bindings() const { return bindings_; }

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
  // Each returns once the user has seen the text.
  void informationRaised(const QString& text);
  void readErrorRaised(const QString& text);
  // What a tick or the end of the death animation came to, for the window to show:
  // LevelComplete, DiedPanel, GameOver, ReplayEnded or TestEnded. Play is halted.
  void flowStopped(PlayOutcome outcome);
  // Escape was pressed while a replay was watched.
  void watchEscaped();
  // The audio outputs and the pads have been opened: Cues() tells whether any cue
  // can be heard.
  void startFinished();

 protected:
  // Waits for the view's first paint.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Turns an outcome into the timers it asks for, and announces what the window shows.
  void Follow(PlayOutcome outcome);
  QTimer* MakeTimer(const char* name, int interval);
  // The controls as the rules see them: the keyboard's, and a game pad's with them.
  ControlSet ReadKeys();
  // The four timers, in the order the start sequence names them.
  std::array<QTimer*, 4> Timers() const;

  Session session_;
  QWidget& window_;
  ViewBox& view_;
  // Read by the first call of Sprites().
  mutable std::unique_ptr<SpriteSet> sprites_;
  BackBuffer buffer_;
  CuePlayer cues_;
  KeyboardReader keyboard_;
  KeyBindingSet bindings_;
  // Made by FinishStarting.
  std::unique_ptr<GamepadReader> gamepad_;
  QTimer* startTimer_ = nullptr;
  QTimer* tickTimer_ = nullptr;
  QTimer* deathAnimationTimer_ = nullptr;
  QTimer* haltedRedrawTimer_ = nullptr;
  std::int64_t ticksRun_ = 0;
  QElapsedTimer sinceFirstTick_;
  std::int64_t lastTickAt_ = 0;
  // Counts StopGame: a hold lets go of nothing once the game was stopped under it.
  std::uint64_t stops_ = 0;
};

}  // namespace gemrush
