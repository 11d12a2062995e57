#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "world/LevelHost.h"
#include "world/World.h"

namespace gemrush {

// The lives in reserve at the start of a game (and after a game over).
inline constexpr int NewGameLives = 2;

// What the message panel says; its OK acts on it.
enum class Message { LevelComplete, GameComplete, GameOver };

// How the death animation ends.
enum class DeathOutcome { DiedPanel, GameOver };

// What OK on the message panel leads to.
enum class MessageOutcome { NextLevelLaid, Halted };

// The flow of play between ticks: new game, levels laid by number, password or
// file, lives and deaths, resume and restart, completion and the advance. It holds
// the World and decides; the window shows panels for the outcomes and runs the
// timers. A plain value like the World, so that search tools can copy it; levels
// are laid through the host passed in, which shows their title and messages.
class Game {
 public:
  Game();

  World& State() { return world_; }
  const World& State() const { return world_; }

  // Level 1 with two lives in reserve.
  void NewGame(LevelHost& host);
  // Whether an answer is the password of built-in level `level`.
  bool OpensLevel(int level, std::string_view answer) const;
  // A built-in level reached by password (or laid for a headless run): a game
  // starts if none is under way, else its lives go on.
  void PlayLevel(LevelHost& host, int level);
  // False when the file could not be read: the level in play is left as it was.
  bool LoadUserLevel(LevelHost& host, const std::string& path);

  // The death animation has ended: a life is spent.
  DeathOutcome DeathShown();
  // The last diamond has been collected.
  Message LevelCompleted();
  // The message panel's text, once one has been shown.
  std::optional<Message> ShownMessage() const { return message_; }
  // OK on the message panel: after "Level Complete" of a built-in level the next
  // one is laid; otherwise play stays halted.
  MessageOutcome AcknowledgeMessage(LevelHost& host);

  // The player back at the start cell, no step under way, no death pending.
  void Resume();
  // The level laid afresh with the lives it began with; false when a user level's
  // file can no longer be read (the died panel stays up).
  bool Restart(LevelHost& host);

 private:
  void LayBuiltinLevel(LevelHost& host, int level);

  World world_;
  std::optional<Message> message_;
};

}  // namespace gemrush
