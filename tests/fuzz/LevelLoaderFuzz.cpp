// Feeds arbitrary bytes to the level loader and the scan, then plays a few ticks on
// whatever was laid, so that bounds left by any file are exercised by every pass.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "play/RecordingHost.h"
#include "sim/Rocks.h"
#include "sim/Spirits.h"
#include "sim/Tick.h"
#include "view/Renderer.h"
#include "world/LevelText.h"
#include "world/PrepareLevel.h"

namespace {

// Rock and spirit passes are cheap and are where the bounds matter; a full tick and
// a drawn frame add the controls, the player's step and the view.
constexpr int PassesPerInput = 8;

const gemrush::SpriteSet& Sprites() {
  static const auto* sprites = new gemrush::SpriteSet();
  return *sprites;
}

gemrush::BackBuffer& Buffer() {
  static auto* buffer = new gemrush::BackBuffer();
  return *buffer;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace gemrush;
  World world;
  RecordingHost host;
  const LevelTextSize levelSize = LayLevelText(world, std::string_view(reinterpret_cast<const char*>(data), size));
  SetFileLevelBounds(world, levelSize);
  ScanLevel(world, host, levelSize);
  // Play on the level as the window would, even a refused one: the controls are dead
  // then, but rocks still move over the bounds the scan left. The input's size picks
  // the controls held.
  ControlSet held;
  for (Control control : AllControls) {
    if (((size >> static_cast<unsigned>(control)) & 1u) != 0) held.Add(control);
  }
  for (int pass = 0; pass < PassesPerInput; ++pass) {
    MoveRocks(world, host);
    MoveSpirits(world, host);
  }
  RunTick(world, host, held);
  DrawView(world, Sprites(), Buffer(), FrameKind::WithPlayer);
  return 0;
}
