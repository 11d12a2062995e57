#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "play/KeyScript.h"
#include "play/LevelPack.h"
#include "play/LevelSource.h"
#include "play/PlayHost.h"
#include "play/ReplayRecorder.h"
#include "play/Wording.h"
#include "sim/ControlSet.h"
#include "sim/Game.h"
#include "world/World.h"

namespace gemrush {

// What a step of the flow came to. The shell shows it, and decides nothing.
enum class PlayOutcome {
  Running,        // play goes on
  Died,           // a tick carried out a death: the death animation plays
  LevelComplete,  // a tick collected the last diamond: the message panel shows
  DiedPanel,      // the death animation is over and a life is spent: Resume or Restart
  GameOver,       // the death animation is over and no life is left: "Game Over"
  Resumed,        // a watched death was answered by Resume, as recorded: play starts again
  ReplayEnded,    // the watched keys are over; ShownPanel() is what play would show now
  TestEnded,      // the level editor's test play is over; TestResult() says why
};

// The panel play shows over the view, if any.
enum class Panel { None, Died, Message };

// What the player is doing: playing, watching a key file play, or trying out the
// level editor's level.
enum class PlayMode { Play, Watch, TestPlay };

// How a watched script ends: in the window the watch ends with its last keys; a
// headless run goes on past them with no key held, for as many ticks as it was asked.
enum class ScriptEnd { EndsTheWatch, NoKeysHeld };

// Why a test play ended.
enum class TestResult { Completed, KilledBySpirit, Crushed, SteppedOnBomb, GaveUp };

// The answers to the box that ends a watched replay.
enum class AfterReplay { PlayFromHere, RestartLevel, Close };

// The flow of one game, for every shell alike (the window, the browser page, the
// command line, the level editor's test play): the Game and its World, the level
// in play and where it came from, the recorder of what is played, and a watched key
// script with its place. It lays levels, starts and stops play, reads the controls
// between ticks, runs ticks, counts the death animation, and says what each step
// came to; the shell runs the timers and shows panels for the outcomes. A plain
// value: the host of a tick is passed into the call, so the autoplayer copies it.
class Session {
 public:
  World& State() { return game_.State(); }
  const World& State() const { return game_.State(); }
  // The window records what is played, from the moment a level is laid; headless
  // runs do not.
  void RecordPlay() { recordPlay_ = true; }
  const ReplayRecorder& Recorder() const { return recorder_; }

  // Laying a level. Each ends a watch under way; New Game, a password and a loaded
  // level also end the test play of the editor's level, which the shell hands back.
  // New Game: level 1, two lives in reserve. True when play must start afresh (the
  // start delay and the polling loop); false when ticks running already go on in
  // the new level.
  bool NewGame(LevelHost& host);
  bool OpensLevel(int level, std::string_view answer) const { return game_.OpensLevel(level, answer); }
  // A built-in level reached by password.
  void PlayLevel(LevelHost& host, int level);
  // A level file; false when it could not be read: the level in play stays.
  bool LoadLevel(LevelHost& host, const LevelSource& source);
  // The level editor's level, tried out until a death or its completion.
  bool TestPlay(LevelHost& host, const LevelSource& source);
  // A level pack from its level `index`, as a new game: two lives in reserve. After
  // "Level Complete" the pack's next level follows, the lives carried on. False when
  // the level's file cannot be read.
  bool PlayPack(LevelHost& host, std::shared_ptr<const LevelPack> pack, std::size_t index);
  // The level laid afresh with the lives it began with; false when a level file
  // can no longer be read (the died panel stays up).
  bool Restart(LevelHost& host);
  // OK on the message panel: after "Level Complete" of a built-in level, or of a
  // pack's level, the next one is laid and true returned, and play resumes; otherwise
  // play stays halted.
  bool AcknowledgeMessage(LevelHost& host);

  // Play goes on from the start cell after the start delay, the panels gone.
  void Resume();
  // No tick, no polling loop: the game stays where it is.
  void Stop();

  // Reads the controls between ticks `count` times, as the polling loop does after
  // every event. While a script is watched the keyboard is not heard.
  void ReadBetweenTicks(ControlSet held, std::uint32_t count = 1);
  // One game tick with `held` held; a watched script holds its own instead.
  PlayOutcome Tick(PlayHost& host, ControlSet held);
  // One frame of the death animation: which frame to show (1 to 6 the pictures of
  // dying, DeathFrames the empty cell), and after the last what the death came to.
  struct DeathFrame {
    int Frame = 0;
    PlayOutcome Outcome = PlayOutcome::Running;
  };
  DeathFrame DeathAnimationStep();
  // The view redrawn without the player while play is halted after a death or a
  // completed level; skipped while another redraw is under way.
  void RedrawHalted(PlayHost& host);
  // The death has been shown: a life is spent (not in a watch or a test play).
  PlayOutcome DeathShown();

  // Watching: `source` is laid afresh and the script plays on it from its start,
  // its deaths resumed as recorded, spending no life. False when the level's file
  // can no longer be read.
  bool Watch(LevelHost& host, const LevelSource& source, KeyScript script);
  // The script plays on the level as it is laid now (a headless run).
  void WatchLaid(KeyScript script, ScriptEnd end);
  // Makes the watched script's reads that come before its next tick.
  void MakeWatchedReads();
  // Escape or Stop Watching: play halts where the watch stands.
  void StopWatching();
  // The box at the end of a watched replay. True when the shell is to start the
  // ticks again (the start delay): a restart, or play taken over mid-level.
  bool AnswerReplayEnd(LevelHost& host, AfterReplay answer);
  // The shell takes play back from a test play (a command of its own came first).
  void EndTestPlay();

  PlayMode Mode() const { return mode_; }
  bool IsWatching() const { return mode_ == PlayMode::Watch; }
  bool IsTestPlaying() const { return mode_ == PlayMode::TestPlay; }
  // Whether New Game's polling loop runs.
  bool IsGameRunning() const { return gameRunning_; }
  // Whether a game is under way that watching would throw away.
  bool IsGameInProgress() const { return mode_ == PlayMode::Play && inProgress_; }
  Panel ShownPanel() const { return panel_; }
  std::optional<Message> ShownMessage() const { return game_.ShownMessage(); }
  TestResult TestEnd() const { return testResult_; }
  // The level in play, if one has been laid.
  const std::optional<LevelSource>& LevelInPlay() const { return source_; }
  // The pack in play, if its levels are played, and the place of the level in it.
  const LevelPack* PackInPlay() const { return pack_.get(); }
  std::size_t PackPlace() const { return packIndex_; }
  // The window's title for the level in play.
  std::string Title(Translate translated = AsWritten) const;

 private:
  class TickHost;

  // A level has been laid: the flow starts over on it.
  void Laid(const LevelSource& source, PlayMode mode);
  bool Lay(LevelHost& host, const LevelSource& source);
  bool LayPackLevel(LevelHost& host, std::size_t index);
  void AttemptOver();
  void PlayerDied();
  void LevelCompleted();
  void EndWatch();

  Game game_;
  std::optional<LevelSource> source_;
  // Shared, so that copies of a session cost no copy of the pack.
  std::shared_ptr<const LevelPack> pack_;
  std::size_t packIndex_ = 0;
  ReplayRecorder recorder_;
  bool recordPlay_ = false;
  PlayMode mode_ = PlayMode::Play;
  // Shared, so that copies of a session watching the same script stay cheap.
  std::shared_ptr<const KeyScript> watched_;
  KeyScriptCursor cursor_;
  ScriptEnd scriptEnd_ = ScriptEnd::EndsTheWatch;
  bool gameRunning_ = false;
  bool inProgress_ = false;
  Panel panel_ = Panel::None;
  TestResult testResult_ = TestResult::Completed;
};

}  // namespace gemrush
