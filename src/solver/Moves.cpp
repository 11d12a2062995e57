#include "solver/Moves.h"

#include <algorithm>

#include "cave/CellPosition.h"
#include "world/CellCodes.h"

namespace gemrush {

namespace {

// Walls of every shape: unlike safes, cages and rocks, they never change.
constexpr CodeSet PermanentWalls{"#=(){}"};

std::string_view MoveKey(Move move) {
  switch (move) {
    case Move::Left: return "L";
    case Move::Up: return "U";
    case Move::Right: return "R";
    case Move::Down: return "D";
    case Move::Wait: break;
  }
  return "";
}

void AppendRun(KeyScript& script, std::string_view keys, std::int64_t ticks) {
  if (ticks == 0) return;
  if (!script.Runs.empty() && script.Runs.back().Keys == keys) {
    script.Runs.back().Ticks += ticks;
    return;
  }
  script.Runs.push_back(KeyRun{std::string(keys), ticks});
}

}  // namespace

Direction MoveDirection(Move move) {
  switch (move) {
    case Move::Left: return Direction::Left;
    case Move::Up: return Direction::Up;
    case Move::Right: return Direction::Right;
    case Move::Down: return Direction::Down;
    case Move::Wait: break;
  }
  return Direction::None;
}

bool RunsIntoWall(const World& world, Move move) {
  if (move == Move::Wait) return false;
  const CellPosition target = Beside({world.PlayerX, world.PlayerY}, MoveDirection(move));
  return PermanentWalls.Contains(world.Cell(target.X, target.Y));
}

PlayedMove PlayMove(HeadlessGame& game, Move move) {
  PlayedMove played{move, 0};
  while (played.Ticks < TicksPerStep) {
    const RunOutcome outcome = game.Tick(played.Ticks == 0 ? MoveKey(move) : "");
    ++played.Ticks;
    if (outcome != RunOutcome::Running) break;
  }
  std::vector<Cue>& cues = game.Host().Cues;
  played.OpenedSafesOrCage =
      std::any_of(cues.begin(), cues.end(), [](Cue cue) { return cue == Cue::Key || cue == Cue::Cage; });
  // Dropping the cues keeps the autoplayer's copies small.
  cues.clear();
  return played;
}

bool IsDoomed(const HeadlessGame& game) { return game.Outcome() == RunOutcome::Died || game.State().PlayerKilled; }

KeyScript ScriptOf(const std::vector<PlayedMove>& moves) {
  KeyScript script;
  for (const PlayedMove& move : moves) {
    AppendRun(script, MoveKey(move.Kind), 1);
    AppendRun(script, "", move.Ticks - 1);
  }
  return script;
}

}  // namespace gemrush
