/*
 * Keeps the lives and the message panel's text for a game on one World: built-in levels are built
 * and then prepared through the host, a file's level is prepared from its path, and deaths,
 * completions and OK on the panel move the lives and the level number on.
 */
#include "sim/Game.h"

#include "sim/Attempt.h"
#include "world/BuiltinLevels.h"
#include "world/Password.h"
#include "world/PrepareLevel.h"

namespace gemrush {

// Filled once here, so OpensLevel can check a built-in level's password before any level is laid.
Game::Game() { FillLevelPasswords(world_); }

void Game::LayBuiltinLevel(LevelHost& host, int level) {
  BuildLevel(world_, level);
  PrepareLevel(world_, host);
}

void Game::NewGame(LevelHost& host) {
  world_.PlayerKilled = false;
  world_.Lives = NewGameLives;
  LayBuiltinLevel(host, FirstLevel);
}

bool Game::OpensLevel(int level, std::string_view answer) const {
  return IsPasswordMatch(world_.LevelPasswords[level], answer);
}

void Game::PlayLevel(LevelHost& host, int level) {
  // Lives below zero are left by a game over, so a fresh reserve is given; otherwise the lives go
  // on.
  if (world_.Lives < 0) world_.Lives = NewGameLives;
  LayBuiltinLevel(host, level);
}

bool Game::LoadUserLevel(LevelHost& host, const std::string& path) {
  if (world_.Lives < 0) world_.Lives = NewGameLives;
  return PrepareLevel(world_, host, path);
}

DeathOutcome Game::DeathShown() {
  --world_.Lives;
  // With 2 in reserve, three deaths take Lives to 1, 0 and then -1: only the third ends the game.
  if (world_.Lives >= 0) return DeathOutcome::DiedPanel;
  message_ = Message::GameOver;
  return DeathOutcome::GameOver;
}

Message Game::LevelCompleted() {
  message_ = world_.CurrentLevel >= LastLevel ? Message::GameComplete : Message::LevelComplete;
  return *message_;
}

MessageOutcome Game::AcknowledgeMessage(LevelHost& host) {
  // CurrentLevel 0 marks a level from a file (Restart reads the file then), so only a built-in
  // level advances.
  if (message_ != Message::LevelComplete || world_.CurrentLevel <= 0) return MessageOutcome::Halted;
  ++world_.CurrentLevel;
  if (world_.CurrentLevel > LastLevel) return MessageOutcome::Halted;
  LayBuiltinLevel(host, world_.CurrentLevel);
  return MessageOutcome::NextLevelLaid;
}

void Game::Resume() { ResumeLevelState(world_); }

bool Game::Restart(LevelHost& host) {
  world_.Lives = world_.LivesAtLevelStart;
  if (world_.CurrentLevel != 0) {
    LayBuiltinLevel(host, world_.CurrentLevel);
    return true;
  }
  // The file is read afresh.
  const std::string path = world_.UserLevelFile;
  // The path is copied out first because PrepareLevel is handed the very World that holds it.
  return PrepareLevel(world_, host, path);
}

}  // namespace gemrush
