// The headless run the command line makes, for the page's tests under Node: the
// page itself has no use for it.
#include <emscripten/bind.h>

#include <sstream>
#include <string>

#include "play/HeadlessGame.h"
#include "play/KeyFile.h"
#include "play/KeyFileLevel.h"
#include "play/Replay.h"
#include "play/RunReport.h"

namespace gemrush {

namespace {

using emscripten::val;

// `--run --level N --keys SCRIPT [--ticks N] --json`: the report as the command line
// writes it, or the refusal of the keys; a negative count of ticks plays the
// script's length.
val RunLevel(int level, const std::string& keys, double ticks) {
  HeadlessGame game;
  const LevelSource source = LevelSource::BuiltinLevel(level);
  game.Load(source);
  val result = val::object();
  std::string error;
  const auto inPlay = LevelOfSource(source, error);
  auto file = inPlay ? ReadKeyFile(keys, *inPlay, error) : std::nullopt;
  if (!file) {
    result.set("error", error);
    return result;
  }
  const auto length = ticks < 0 ? file->Script.Length() : static_cast<std::int64_t>(ticks);
  if (game.State().LevelReady) PlayKeyScript(game, file->Script, length);
  std::ostringstream out;
  WriteJsonReport(game, out);
  result.set("json", out.str());
  return result;
}

}  // namespace

EMSCRIPTEN_BINDINGS(gemrush_headless) { emscripten::function("runLevel", &RunLevel); }

}  // namespace gemrush
