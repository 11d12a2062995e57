#include "sim/Tick.h"
#include "sim/Attempt.h"

#include "sim/Controls.h"
#include "sim/PlayerMove.h"
#include "sim/Redraw.h"
#include "sim/Rocks.h"
#include "sim/Spirits.h"

namespace gemrush {

namespace {

// A rock still moving in the cell above the player kills; one at rest does not.
void CheckHead(World& world) {
  const char above = world.Cell(world.PlayerX, world.PlayerY - 1);
  if (above == '*' || above == '&') RequestDeath(world, DeathCause::Rock);
}

}  // namespace

void AdvanceDividers(World& world, GameHost& host) {
  ++world.AnimTick;
  ++world.SpiritTick;
  if (world.AnimTick >= TicksPerAnimFrame) {
    world.AnimTick = 0;
    world.AnimFrame = world.AnimFrame >= AnimationFrames ? 1 : world.AnimFrame + 1;
  }
  if (world.SpiritTick >= TicksPerSpiritMove) {
    world.SpiritTick = 0;
    MoveSpirits(world, host);
  }
}

void RunTick(World& world, GameHost& host, ControlSet held) {
  MoveRocks(world, host);
  ReadControls(world, held);
  host.PumpMessages();
  AdvanceDividers(world, host);
  // The rocks or spirits may have blocked a step the controls began.
  if (world.MoveProgress == 0 && !CanMove(world, world.MoveDir)) world.MoveDir = Direction::None;
  if (!world.Drawing) Redraw(world, host, FrameKind::WithPlayer);
  CheckHead(world);
  MovePlayer(world, host);
}

}  // namespace gemrush
