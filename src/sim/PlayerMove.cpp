/*
 * Advances the player's step in stages. Each call while MoveProgress is below StepSpanPixels
 * slides the view by SubStepPixels, and the next call completes the step. Completing a step clears
 * the old cell, moves and clamps the player, carries out a pending push, applies the cell entered
 * and writes the player back into the grid. A queued NextDir is then taken only if that way is
 * open. Entering a rock, key, transporter, skull or diamond reaches the host through cues,
 * OpenSafes, Transport, a death request or LevelComplete.
 */
#include "sim/PlayerMove.h"

#include <algorithm>

#include "sim/Attempt.h"
#include "sim/Controls.h"
#include "world/CellCodes.h"

namespace gemrush {

namespace {

void SubStep(World& world) {
  // The view slides the other way from the step: the player's sprite stays put.
  world.ScrollX -= StepOf(world.MoveDir).X * SubStepPixels;
  world.ScrollY -= StepOf(world.MoveDir).Y * SubStepPixels;
  // WalkFrame cycles through 1..AnimationFrames: at AnimationFrames the remainder is 0, so it
  // wraps to 1.
  world.WalkFrame = world.WalkFrame % AnimationFrames + 1;
  world.MoveProgress += SubStepPixels;
  // The test comes after the slide, so a rock or spirit that moved this tick can still stop a step
  // that is partly done.
  if (!CanMove(world, world.MoveDir)) {
    // Something moved into the way: the step is abandoned where it stands.
    world.ScrollX = 0;
    world.ScrollY = 0;
    world.MoveDir = Direction::None;
  }
}

void ClampToLevelArea(World& world) {
  world.PlayerX = std::max(world.PlayerX, LevelLeft);
  world.PlayerX = std::min(world.PlayerX, world.MapWidth);
  world.PlayerY = std::max(world.PlayerY, LevelTop);
  world.PlayerY = std::min(world.PlayerY, world.MapHeight - LevelBottomMargin);
}

// PushRock was set by the CanMove call in CompleteStep. The rock moves on only for a sideways step
// into Space; otherwise it stays in the player's new cell and EnterCell treats it as entered. The
// flag is cleared either way.
void PushRockAhead(World& world, Direction direction) {
  if (world.PushRock && IsSideways(direction)) {
    const int beyondX = world.PlayerX + StepOf(direction).X;
    if (world.Cell(beyondX, world.PlayerY) == Space) {
      world.SetCell(world.PlayerX, world.PlayerY, Space);
      world.SetCell(beyondX, world.PlayerY, RockAtRest);
    }
  }
  world.PushRock = false;
}

// A step sideways that ends on a rock puts the player back where it came from, if
// that cell is still free; any other step onto a rock crushes the player.
void EnterRock(World& world, Direction direction) {
  RequestDeath(world, DeathCause::Rock);
  world.DiedUnderRock = true;
  if (!IsSideways(direction)) return;
  const int backX = world.PlayerX - StepOf(direction).X;
  if (world.Cell(backX, world.PlayerY) != Space) return;
  // Clearing both flags withdraws the death, so the next redraw does not carry it out. The rock
  // keeps its cell, and CompleteStep writes the player at backX.
  world.PlayerKilled = false;
  world.DiedUnderRock = false;
  world.PlayerX = backX;
  world.MoveDir = Direction::None;
}

void EnterCell(World& world, GameHost& host, Direction direction) {
  // This is read before PlayerCell is written, so it is what the step landed on. After a
  // successful push it is Space.
  const char code = world.Cell(world.PlayerX, world.PlayerY);
  if (Rocks.Contains(code)) {
    EnterRock(world, direction);
  } else if (code == Key) {
    OpenSafes(world, host);
  } else if (IsTransporter(code)) {
    Transport(world, host, code);
  } else if (code == Skull) {
    RequestDeath(world, DeathCause::Skull);
    world.DiedOnSkull = true;
  } else if (code == Diamond) {
    host.PlayCue(Cue::Diamond);
    --world.DiamondsLeft;
    if (world.DiamondsLeft == 0) LevelComplete(world, host);
  }
}

void CompleteStep(World& world, GameHost& host) {
  const Direction direction = world.MoveDir;
  // Only its side effect is wanted: PushRock is recomputed for PushRockAhead from the cells as
  // they stand at completion.
  CanMove(world, direction);  // only to describe the push as the cells are now
  world.SetCell(world.PlayerX, world.PlayerY, Space);
  world.PlayerX += StepOf(direction).X;
  world.PlayerY += StepOf(direction).Y;
  world.LastDir = direction;
  ClampToLevelArea(world);
  PushRockAhead(world, direction);
  EnterCell(world, host, direction);
  // Written after EnterCell, so after a transport the player appears at the destination and the
  // transporter cell stays Space.
  world.SetCell(world.PlayerX, world.PlayerY, PlayerCell);

  world.MoveDir = Direction::None;
  // A queued direction is used only if it is open now, and it is discarded at the end either way.
  if (world.NextDir != Direction::None && CanMove(world, world.NextDir)) world.MoveDir = world.NextDir;
  if (IsSideways(world.MoveDir)) world.Facing = world.MoveDir;
  world.MoveProgress = 0;
  world.ScrollX = 0;
  world.ScrollY = 0;
  world.NextDir = Direction::None;
}

}  // namespace

void MovePlayer(World& world, GameHost& host) {
  if (world.MoveDir == Direction::None) return;
  // MoveProgress starts at 0 and grows by SubStepPixels per sub-step, so the completing call comes
  // once the sum reaches StepSpanPixels.
  if (world.MoveProgress < StepSpanPixels) {
    SubStep(world);
  } else {
    CompleteStep(world, host);
  }
}

void Transport(World& world, GameHost& host, char code) {
  if (!IsTransporter(code)) return;
  const int number = TransporterNumber(code);
  world.SetCell(world.PlayerX, world.PlayerY, Space);  // each transporter carries once
  world.PlayerX = world.TargetX[number];
  world.PlayerY = world.TargetY[number];
  world.StartX = world.PlayerX;
  world.StartY = world.PlayerY;
  host.PlayCue(Cue::Transport);
}

void OpenSafes(World& world, GameHost& host) {
  host.PlayCue(Cue::Key);
  const int lastRow = std::min(world.MapHeight, LastRow);
  const int lastColumn = std::min(world.MapWidth, LastColumn);
  // Bounds are inclusive and capped by the map size. The cue plays even when no safe is found.
  for (int y = ActiveBandTop; y <= lastRow; ++y) {
    for (int x = ActiveBandLeft; x <= lastColumn; ++x) {
      if (world.Map[y][x] == Safe) world.Map[y][x] = Diamond;
    }
  }
}

}  // namespace gemrush
