#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <unordered_set>
#include <vector>

#include "cave/CellPosition.h"
#include "play/HeadlessGame.h"
#include "solver/Budget.h"
#include "solver/Moves.h"

namespace gemrush {

// The order in which the leftovers are taken. Nearest first: whatever lies closest.
// Lowest first: a target one row higher counts as ten steps further off, and moves
// that let rocks come to rest across the way to what is left are refused while
// another way on is found, and put off otherwise. Caves of loose rock are dug from
// the bottom up so.
enum class DigOrder { NearestFirst, LowestFirst };

// Where one search starts and what counts as progress from there.
struct SearchStart {
  const HeadlessGame& Game;
  DigOrder Order;
  // Diamonds and keys at these cells do not count as progress from this start:
  // taking them first led nowhere.
  const std::set<CellPosition>& Excluded;
  // When not empty, only these cells count: a diamond or key taken there, a cage
  // there opened. Anything else taken on the way is just part of the way.
  const std::set<CellPosition>& Focus;
  // Fingerprints of positions from which no way on was found.
  const std::unordered_set<std::uint64_t>& DeadEnds;
  std::int64_t Patience;
};

// A position reached with progress made, and the moves that lead there.
struct Progress {
  HeadlessGame Game;
  std::vector<PlayedMove> Moves;
  // The player's cell when it took the diamond or key; nowhere for a cage opened.
  CellPosition Where;
};

enum class SearchStop { Found, Exhausted, OutOfPatience, BudgetSpent };

struct SearchResult {
  SearchStop Stop = SearchStop::Exhausted;
  std::optional<Progress> Reached;
  // Leftovers that a tried move lost: taking them killed the player, or rocks shut
  // them off. When nothing is found, these are the likely culprits.
  std::set<CellPosition> Troubled;
};

// Looks, move by move with the real tick, for the nearest progress (a diamond, the
// key, a cage opened) after which the player can still live on. Best first: moves
// towards the nearest wanted diamond or key are tried first; pauses cost less than
// steps, so that waiting for a rock or a spirit is tried before going round.
SearchResult FindProgress(const SearchStart& start, SolverBudget& budget);

}  // namespace gemrush
