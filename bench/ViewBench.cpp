// What showing a frame costs at each zoom: the view box paints the back buffer,
// scaled as it is on screen, into a picture of the size the window's backing store
// has at that zoom. All zooms run in one program so that their ratios hold on any
// machine; the frame itself (composing the back buffer) is CoreBench's. A zoom of n
// writes n * n times the pixels of 1x, where 1x is a plain copy of rows.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <memory>

#include "NullHost.h"
#include "ui/SpriteLoader.h"
#include "ui/ViewBox.h"
#include "sim/GameHost.h"
#include "view/Renderer.h"
#include "world/BuiltinLevels.h"
#include "world/PrepareLevel.h"

// Outside any namespace, as the resource macro asks.
static void LoadResources() { Q_INIT_RESOURCE(gemrush); }

namespace gemrush {
namespace {

// The view is a widget, so an application must exist first; it paints into
// pictures only, so the offscreen platform serves unless another is asked for.
void EnsureApplication() {
  static int argc = 1;
  static char name[] = "gemrush_view_bench";
  static char* argv[] = {name, nullptr};
  if (QApplication::instance() != nullptr) return;
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  LoadResources();
  new QApplication(argc, argv);  // lives as long as the program
}

// A frame of level 1 as the game composes it, with the real sprites.
const BackBuffer& FirstLevelFrame() {
  static const std::unique_ptr<BackBuffer> buffer = [] {
    auto sprites = std::make_unique<SpriteSet>();
    LoadSprites(*sprites);
    World world;
    NullHost host;
    FillLevelPasswords(world);
    BuildLevel(world, host, FirstLevel);
    PrepareLevel(world, host);
    auto frame = std::make_unique<BackBuffer>();
    DrawView(world, *sprites, *frame, FrameKind::WithPlayer);
    return frame;
  }();
  return *buffer;
}

void BM_PaintViewAtZoom(benchmark::State& state) {
  EnsureApplication();
  const int zoom = static_cast<int>(state.range(0));
  ViewBox view(nullptr);
  view.SetZoom(zoom);
  view.ShowFrame(FirstLevelFrame());
  // An opaque window's backing store on X11.
  QImage screen(view.size(), QImage::Format_RGB32);
  for (auto _ : state) {
    view.render(&screen);
    benchmark::DoNotOptimize(screen.constBits());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * screen.sizeInBytes());
}
BENCHMARK(BM_PaintViewAtZoom)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gemrush
