#pragma once

#include <emscripten/val.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "play/KeyBindings.h"
#include "play/PlayHost.h"
#include "play/Session.h"
#include "view/BackBuffer.h"
#include "view/SpriteSet.h"
#include "web/src/PageView.h"

namespace gemrush {

// The page's game: the one Session, the sprites, the back buffer and the view the
// canvas shows, and the keys held. It is the host the session's ticks show
// themselves through, passing what the page must show (messages, cues, frames) to
// the page's script, which runs the timers and the panels as the window's driver
// does. Like the window's driver, it decides nothing the session does not.
class PageGame final : public PlayHost {
 public:
  // `page` is the script's object that shows messages, plays cues and paints frames.
  explicit PageGame(emscripten::val page);
  ~PageGame() = default;

  void ShowInformation(std::string_view text) override;
  void ShowLevelRefused(std::string_view message, std::string_view hint) override;
  void ShowReadError(std::string_view text) override;
  void PlayCue(Cue cue) override;
  // A page cannot dispatch its events in the middle of a task: those that arrive
  // during a tick are handled as soon as it returns, before the next tick.
  void PumpMessages() override {}
  void ShowFrame(FrameKind kind) override;

  Session& Flow() { return session_; }
  const Session& Flow() const { return session_; }

  // Sprite `index` of the load order, from its picture's pixels.
  void SetSprite(int index, const std::uint8_t* bytes);

  // Keys by their place: false for a key the game has no code for.
  bool PressKey(const std::string& place);
  bool ReleaseKey(const std::string& place);
  // The page lost the focus: every key is let go.
  void ReleaseAllKeys() { keys_.fill(0); }
  // The controls the game pads hold, set before each read.
  void SetPadControls(ControlSet held) { pad_ = held; }
  // The controls as the rules hear them: the keyboard's with the pads'.
  ControlSet HeldControls() const { return ControlsOf(keys_) | pad_; }

  // What the timers run, the window driver's counterparts.
  PlayOutcome Tick() { return session_.Tick(*this, HeldControls()); }
  void ReadBetweenTicks() { session_.ReadBetweenTicks(HeldControls()); }
  PlayOutcome DeathAnimationStep();
  void RedrawHalted() { session_.RedrawHalted(*this); }
  void ClearView() { view_.Clear(ClearColour); }

  // A level file chosen or dropped by the player, or carried by a link: its name
  // and bytes. False when it could not be laid (the message has been shown).
  bool LoadLevel(const std::string& name, const std::string& bytes);
  // A key file to watch on the level in play, named as chosen: read first, and false,
  // with the message shown, when it cannot be watched there; then watched from the
  // level's start, once the page has asked what it must.
  bool ReadKeys(const std::string& name, const std::string& text);
  bool WatchReadKeys();

  const PageView& View() const { return view_; }
  // The view's bytes with the last frame in them, for the canvas; false when they
  // have not changed since they were last painted.
  bool PresentView() { return view_.Present(); }
  // Plays a state for the frame tests and shows it as the window would.
  void ShowScriptedState(int level, const std::string& keys, int ticks, int deathFrames);
  // Where the player stands, for the tests.
  int PlayerX() const { return session_.State().PlayerX; }
  int PlayerY() const { return session_.State().PlayerY; }

 private:
  // The colour the view is cleared with before play starts: the grey of text
  // that cannot be chosen, as on the window.
  static constexpr Pixel ClearColour = 0xFF808080;
  // What the view shows before that: the face of the window around it.
  static constexpr Pixel WindowColour = 0xFFD4D0C8;

  void ShowDeathFrame(int frame);

  emscripten::val page_;
  Session session_;
  std::unique_ptr<SpriteSet> sprites_ = std::make_unique<SpriteSet>();
  BackBuffer buffer_;
  PageView view_;
  KeySnapshot keys_{};
  ControlSet pad_;
  std::optional<KeyScript> keysRead_;
};

}  // namespace gemrush
