#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "cave/CellPosition.h"
#include "play/HeadlessGame.h"
#include "play/KeyScript.h"

namespace gemrush {

struct TrapScanSettings {
  int Walks = 300;
  int StepsPerWalk = 400;
  std::uint64_t Seed = 1;
  // The share of steps that head for the nearest leftover; the rest are random.
  double HeadingShare = 0.8;
};

// A position from which something the level needs can no longer be reached.
struct Trap {
  // The leftovers lost for good, in reading order of the cells.
  std::set<CellPosition> Lost;
  // Whether the player could see it happen: false when rocks that came to rest out
  // of the 9 x 7 view did it (those rocks are the culprits).
  bool Visible = true;
  std::set<CellPosition> Culprits;
  // Where it was first met: the walk, the step in it, the deaths before it.
  int Walk = 0;
  int Step = 0;
  int DeathsBefore = 0;
  // The walk's keys up to that step (a --run script when there was no death).
  KeyScript Keys;
  // The cave as it stood then, row by row from row 1, the player shown as "P".
  std::vector<std::string> Cave;
  // How many walks met the same loss.
  int Times = 1;
};

struct TrapScanReport {
  std::int64_t Steps = 0;
  std::int64_t Deaths = 0;
  int Completions = 0;
  // One entry for each different loss.
  std::vector<Trap> Traps;
};

// The leftovers no way reaches any more, neither from where the player stands nor
// from where a life given up (Escape) puts the player back: a player who shut
// itself in has lost a life at worst, not the level.
std::set<CellPosition> LostForGood(const World& world);

// Whether a walk lost something out of view: one diamond, safe or cage lost
// unseen ends the level as surely as the key, and the player cannot know why.
bool HasUnseenTrap(const TrapScanReport& report);

// Plays many short walks of a player who mostly heads for the nearest leftover and
// sometimes steps at random, resuming after each death, and notes every position
// where a leftover (or the key while safes are shut) has gone out of reach for
// good. The same settings give the same report.
TrapScanReport ScanForTraps(const LevelSource& source, const TrapScanSettings& settings);

}  // namespace gemrush
