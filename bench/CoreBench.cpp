// Speed of the rules, the renderer and the level loader, all in one program so that
// the ratios to the floor (clearing and copying one frame) hold on any machine.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "NullHost.h"
#include "play/HeadlessGame.h"
#include "play/KeyScript.h"
#include "play/Reads.h"
#include "sim/Rocks.h"
#include "sim/Tick.h"
#include "solver/Solver.h"
#include "view/Renderer.h"
#include "world/BuiltinLevels.h"
#include "world/PrepareLevel.h"

namespace gemrush {
namespace {

// A host that draws each frame and copies it out, as the window does.
class DrawingHost final : public GameHost {
 public:
  DrawingHost(const World& world) : world_(world) {}
  void PlayCue(Cue) override {}
  void PumpMessages() override {}
  void ShowFrame(FrameKind kind) override {
    DrawView(world_, *sprites_, buffer_, kind);
    std::memcpy(screen_.data(), buffer_.Pixels(), screen_.size() * sizeof(Pixel));
    benchmark::DoNotOptimize(screen_.data());
  }
  void PlayerDied() override {}
  void LevelCompleted() override {}

 private:
  const World& world_;
  std::unique_ptr<SpriteSet> sprites_ = std::make_unique<SpriteSet>();
  BackBuffer buffer_;
  std::vector<Pixel> screen_ = std::vector<Pixel>(static_cast<std::size_t>(BackBuffer::Width) * BackBuffer::Height);
};

// The built-in level with the most rocks: the heaviest rock pass.
int DensestLevel() {
  int densest = FirstLevel;
  long most = -1;
  for (int level = FirstLevel; level <= LastLevel; ++level) {
    long rocks = 0;
    for (std::string_view row : BuiltinLevel(level).Rows) rocks += std::count(row.begin(), row.end(), 'O');
    if (rocks > most) {
      most = rocks;
      densest = level;
    }
  }
  return densest;
}

World LaidLevel(int level) {
  World world;
  NullHost host;
  FillLevelPasswords(world);
  BuildLevel(world, level);
  PrepareLevel(world, host);
  return world;
}

void BM_FloorClearAndCopyFrame(benchmark::State& state) {
  BackBuffer buffer;
  std::vector<Pixel> screen(static_cast<std::size_t>(BackBuffer::Width) * BackBuffer::Height);
  for (auto _ : state) {
    buffer.Clear();
    std::memcpy(screen.data(), buffer.Pixels(), screen.size() * sizeof(Pixel));
    benchmark::DoNotOptimize(screen.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FloorClearAndCopyFrame);

void BM_MoveRocksDensestLevel(benchmark::State& state) {
  const int level = DensestLevel();
  World world = LaidLevel(level);
  NullHost host;
  for (auto _ : state) {
    MoveRocks(world, host);
    benchmark::ClobberMemory();
  }
  state.SetLabel("level " + std::to_string(level));
}
BENCHMARK(BM_MoveRocksDensestLevel);

void BM_DrawView(benchmark::State& state) {
  const World world = LaidLevel(DensestLevel());
  const auto sprites = std::make_unique<SpriteSet>();
  BackBuffer buffer;
  std::vector<Pixel> screen(static_cast<std::size_t>(BackBuffer::Width) * BackBuffer::Height);
  for (auto _ : state) {
    DrawView(world, *sprites, buffer, FrameKind::WithPlayer);
    std::memcpy(screen.data(), buffer.Pixels(), screen.size() * sizeof(Pixel));  // the copy to the window
    benchmark::DoNotOptimize(screen.data());
  }
}
BENCHMARK(BM_DrawView);

// A tick in the window: the rules, then the frame drawn and copied out.
void BM_WholeTick(benchmark::State& state) {
  World world = LaidLevel(DensestLevel());
  DrawingHost host(world);
  const ControlSet held;
  for (auto _ : state) RunTick(world, host, held);
}
BENCHMARK(BM_WholeTick);

// A tick of a headless run or of the autoplayer: the rules alone.
void BM_HeadlessTick(benchmark::State& state) {
  World world = LaidLevel(DensestLevel());
  NullHost host;
  const ControlSet held;
  for (auto _ : state) {
    RunTick(world, host, held);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_HeadlessTick);

void BM_OrSprite(benchmark::State& state) {
  BackBuffer buffer;
  Sprite sprite;
  for (auto _ : state) {
    buffer.OrSprite(sprite, 256, 192);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_OrSprite);

std::filesystem::path WriteFile(const std::string& name, const std::string& contents) {
  const auto path = std::filesystem::temp_directory_path() / name;
  std::ofstream(path, std::ios::binary) << contents;
  return path;
}

void BM_PrepareLevelLargestAccepted(benchmark::State& state) {
  std::string text;
  for (int line = 0; line < 91; ++line) text += std::string(90, line % 2 ? 'e' : 'd') + "\r\n";
  const auto path = WriteFile("gemrush-bench-91x90.glv", text);
  NullHost host;
  for (auto _ : state) {
    World world;
    PrepareLevel(world, host, path.string());
    benchmark::DoNotOptimize(world.DiamondsLeft);
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_PrepareLevelLargestAccepted);

void BM_PrepareLevelRefused100MB(benchmark::State& state) {
  const auto path = std::filesystem::temp_directory_path() / "gemrush-bench-100mb.glv";
  {
    std::ofstream file(path, std::ios::binary);
    const std::string line = std::string(1000, 'e') + "\r\n";
    for (int i = 0; i < 100'000; ++i) file << line;
  }
  NullHost host;
  for (auto _ : state) {
    World world;
    PrepareLevel(world, host, path.string());
    benchmark::DoNotOptimize(world.LevelReady);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(path)));
  std::filesystem::remove(path);
}
BENCHMARK(BM_PrepareLevelRefused100MB)->Unit(benchmark::kMillisecond);

// A long key script, as a recorded or generated game would give: parsing must stay
// linear in its tokens.
void BM_ParseKeyScript200kTokens(benchmark::State& state) {
  constexpr std::size_t Tokens = 200'000;
  constexpr std::string_view Pattern[] = {"R4", ".", "UR2", "D3", "L"};
  constexpr std::size_t PatternSize = std::size(Pattern);
  std::string text;
  for (std::size_t token = 0; token < Tokens; ++token) {
    text += Pattern[token % PatternSize];
    text += token % PatternSize == PatternSize - 1 ? " # a comment\r\n" : " ";
  }
  for (auto _ : state) {
    std::string error;
    const auto script = ParseKeyScript(text, error);
    benchmark::DoNotOptimize(script);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(Tokens));
}
BENCHMARK(BM_ParseKeyScript200kTokens)->Unit(benchmark::kMillisecond);

// A replay's run of reads between two ticks, as long as a script may make it: the
// reads settle within a few, so its length must not show in the time.
void BM_MakeReadsBillion(benchmark::State& state) {
  const World laid = LaidLevel(1);
  for (auto _ : state) {
    World world = laid;
    MakeReads(world, ControlSet{Control::Right}, 1'000'000'000);
    benchmark::DoNotOptimize(world.NextDir);
  }
}
BENCHMARK(BM_MakeReadsBillion);

// The autoplayer's speed in positions explored per second. Each iteration is a solve
// of a built-in level cut off after a fixed budget of positions, so a level the
// autoplayer comes to solve in fewer is timed over what it needed. Level 5 is the
// rock-heavy case, where the rock pass and the reach past rocks take most of the time.
void BM_SolverPositions(benchmark::State& state) {
  constexpr std::int64_t BudgetPerIteration = 2'000;
  const int level = static_cast<int>(state.range(0));
  HeadlessGame start;
  start.Load(LevelSource::BuiltinLevel(level));
  SolverLimits limits;
  limits.MaxPositions = BudgetPerIteration;
  std::ostream discarded(nullptr);
  std::int64_t positions = 0;
  for (auto _ : state) {
    const SolverResult result = Solve(start, limits, discarded);
    positions += result.StatesExplored;
    benchmark::DoNotOptimize(result.Found);
  }
  state.SetItemsProcessed(positions);
  state.SetLabel("level " + std::to_string(level));
}
BENCHMARK(BM_SolverPositions)->Arg(1)->Arg(2)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gemrush
