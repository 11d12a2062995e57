/*
 * Plays the autoplayer's moves on a HeadlessGame and turns them back into a key script. PlayMove
 * gives the move's key on the first tick and no key after, recording the ticks used and whether a
 * Key or Cage cue sounded. ScriptOf rebuilds that same key pattern from the records. RunsIntoWall
 * and IsDoomed let a search drop moves that change nothing or end in death.
 */
#include "solver/Moves.h"

#include <algorithm>

#include "cave/CellPosition.h"
#include "world/CellCodes.h"

namespace gemrush {

namespace {

// Walls of every shape: unlike safes, cages and rocks, they never change.
constexpr CodeSet PermanentWalls{"#=(){}"};

ControlSet MoveControls(Move move) {
  switch (move) {
    case Move::Left: return {Control::Left};
    case Move::Up: return {Control::Up};
    case Move::Right: return {Control::Right};
    case Move::Down: return {Control::Down};
    case Move::Wait: break;
  }
  return {};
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
  // The cell beside the player in the step's direction is tested as it stands now.
  const CellPosition target = Beside({world.PlayerX, world.PlayerY}, MoveDirection(move));
  return PermanentWalls.Contains(world.Cell(target.X, target.Y));
}

PlayedMove PlayMove(HeadlessGame& game, Move move) {
  PlayedMove played{move, 0};
  while (played.Ticks < TicksPerStep) {
    // The tick whose outcome ends the run is still counted in Ticks.
    const RunOutcome outcome = game.Tick(played.Ticks == 0 ? MoveControls(move) : ControlSet{});
    ++played.Ticks;
    if (outcome != RunOutcome::Running) break;
  }
  std::vector<Cue>& cues = game.Host().Cues;
  // These are the cues of this move alone, because the previous PlayMove cleared them.
  played.OpenedSafesOrCage =
      std::any_of(cues.begin(), cues.end(), [](Cue cue) { return cue == Cue::Key || cue == Cue::Cage; });
  // Dropping the cues keeps the autoplayer's copies small.
  cues.clear();
  return played;
}

// PlayerKilled covers a death requested this tick but not yet carried out.
bool IsDoomed(const HeadlessGame& game) { return game.Outcome() == RunOutcome::Died || game.State().PlayerKilled; }

KeyScript ScriptOf(const std::vector<PlayedMove>& moves) {
  KeyScript script;
  for (const PlayedMove& move : moves) {
    script.Append({MoveControls(move.Kind), RunKind::Tick, 1});
    // A move of 6 ticks becomes one tick with its key and a run of five with none, matching
    // PlayMove.
    script.Append({{}, RunKind::Tick, static_cast<std::uint32_t>(move.Ticks - 1)});
  }
  return script;
}

}  // namespace gemrush
