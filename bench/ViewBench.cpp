// What a frame costs at each zoom. BM_PaintViewAtZoom: the view box paints the back
// buffer, scaled as it is on screen, into a picture of the size the window's backing
// store has at that zoom; a zoom of n writes n * n times the pixels of 1x, where 1x
// is a plain copy of rows. BM_FrameAtZoom: the whole frame as the game makes it, the
// back buffer composed from the sprites, then shown and painted. BM_FrameAgainst1x:
// the same frame at 1x and at a zoom taken in turns, reported as the ratio of their
// processor times (counter "times_1x"), so that a busy machine slows both alike; the
// goal is a 3x frame within 3 times a 1x frame. BM_FillPictureAtZoom: what writing
// the picture's pixels once costs, the floor under any frame at that zoom.
#include <benchmark/benchmark.h>

#include <time.h>

#include <QApplication>
#include <QImage>
#include <memory>

#include "NullHost.h"
#include "sim/GameHost.h"
#include "ui/SpriteLoader.h"
#include "ui/ViewBox.h"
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

// Level 1 as laid, with the real sprites.
struct LevelOne {
  LevelOne() {
    LoadSprites(Sprites);
    NullHost host;
    FillLevelPasswords(State);
    BuildLevel(State, FirstLevel);
    PrepareLevel(State, host);
  }
  SpriteSet Sprites;
  World State;
};

const LevelOne& Level() {
  static const auto level = std::make_unique<LevelOne>();
  return *level;
}

// A frame of level 1 as the game composes it.
const BackBuffer& FirstLevelFrame() {
  static const std::unique_ptr<BackBuffer> buffer = [] {
    auto frame = std::make_unique<BackBuffer>();
    DrawView(Level().State, Level().Sprites, *frame, FrameKind::WithPlayer);
    return frame;
  }();
  return *buffer;
}

// A view at a zoom, and the picture it paints into: an opaque window's backing
// store on X11.
struct ZoomedView {
  explicit ZoomedView(int zoom) : View(nullptr) {
    View.SetZoom(zoom);
    Screen = QImage(View.size(), QImage::Format_RGB32);
  }
  // Composes the back buffer, shows it and paints the view: one frame.
  void Frame(BackBuffer& buffer) {
    DrawView(Level().State, Level().Sprites, buffer, FrameKind::WithPlayer);
    View.ShowFrame(buffer);
    View.render(&Screen);
    benchmark::DoNotOptimize(Screen.constBits());
    benchmark::ClobberMemory();
  }
  ViewBox View;
  QImage Screen;
};

std::int64_t ThreadNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

void BM_PaintViewAtZoom(benchmark::State& state) {
  EnsureApplication();
  ZoomedView view(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // A frame shown anew each time, as each tick shows one: the zoom is applied
    // afresh, not kept from the last paint.
    view.View.ShowFrame(FirstLevelFrame());
    view.View.render(&view.Screen);
    benchmark::DoNotOptimize(view.Screen.constBits());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * view.Screen.sizeInBytes());
}
BENCHMARK(BM_PaintViewAtZoom)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);

// The floor under any frame at a zoom: writing each pixel of the picture once, with
// nothing composed or read. A 3x picture has nine times the pixels of 1x, so on a
// machine whose memory writes are the bound, this alone may cost more than three
// whole 1x frames.
void BM_FillPictureAtZoom(benchmark::State& state) {
  EnsureApplication();
  ZoomedView view(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    view.Screen.fill(static_cast<uint>(state.iterations()));
    benchmark::DoNotOptimize(view.Screen.constBits());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * view.Screen.sizeInBytes());
}
BENCHMARK(BM_FillPictureAtZoom)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);

void BM_FrameAtZoom(benchmark::State& state) {
  EnsureApplication();
  ZoomedView view(static_cast<int>(state.range(0)));
  BackBuffer buffer;
  for (auto _ : state) view.Frame(buffer);
}
BENCHMARK(BM_FrameAtZoom)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);

void BM_FrameAgainst1x(benchmark::State& state) {
  EnsureApplication();
  ZoomedView plain(1);
  ZoomedView zoomed(static_cast<int>(state.range(0)));
  BackBuffer buffer;
  std::int64_t plainTime = 0;
  std::int64_t zoomedTime = 0;
  for (auto _ : state) {
    const std::int64_t start = ThreadNanoseconds();
    plain.Frame(buffer);
    const std::int64_t middle = ThreadNanoseconds();
    zoomed.Frame(buffer);
    plainTime += middle - start;
    zoomedTime += ThreadNanoseconds() - middle;
  }
  state.counters["times_1x"] = plainTime > 0 ? static_cast<double>(zoomedTime) / static_cast<double>(plainTime) : 0;
}
BENCHMARK(BM_FrameAgainst1x)->DenseRange(2, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gemrush
