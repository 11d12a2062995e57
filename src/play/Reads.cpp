#include "play/Reads.h"

#include <optional>

#include "sim/Controls.h"

namespace gemrush {

namespace {

// Everything a read of the controls writes. A read's outcome depends on these, the
// controls held and what no read changes (the cells, the player's cell, LastDir), so
// with the same controls held each state has one successor.
struct ControlState {
  Direction MoveDir;
  Direction NextDir;
  int MoveProgress;
  bool PushRock;
  Direction Facing;
  bool PlayerKilled;

  bool operator==(const ControlState&) const = default;
};

ControlState StateOf(const World& world) {
  return {world.MoveDir, world.NextDir, world.MoveProgress, world.PushRock, world.Facing, world.PlayerKilled};
}

}  // namespace

// Once a read leaves the state it found two reads back, the reads from there on
// alternate between the last two states: an even number left ends where it stands,
// an odd one a read further on. Standing still, the first read begins a step or does
// nothing more ever; walking, a held key queues and unqueues the next step in turn
// (NextDir) or queues it for good. So a run of reads settles within a few, however
// long; if a state ever failed to repeat, every read would still be made.
void MakeReads(World& world, ControlSet held, std::int64_t count) {
  std::optional<ControlState> twoBack;
  ControlState oneBack = StateOf(world);
  while (count > 0) {
    ReadControls(world, held);
    --count;
    const ControlState now = StateOf(world);
    if (twoBack == now) {
      if (count % 2 == 1) ReadControls(world, held);
      return;
    }
    twoBack = oneBack;
    oneBack = now;
  }
}

}  // namespace gemrush
