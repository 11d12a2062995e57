#include "solver/RocksSettled.h"

#include "play/RecordingHost.h"
#include "sim/Rocks.h"

namespace gemrush {

World WithRocksSettled(const World& world) {
  World settled = world;
  RecordingHost host;
  // A rock may fall out of the bottom and on from the top: twice the height.
  for (int pass = 0; pass < 2 * world.MapHeight; ++pass) {
    const auto before = settled.Map;
    MoveRocks(settled, host);
    if (settled.Map == before) break;
  }
  return settled;
}

}  // namespace gemrush
