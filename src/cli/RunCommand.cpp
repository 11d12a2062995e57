#include "cli/ArgumentReader.h"
#include "cli/CommandLine.h"
#include "play/HeadlessGame.h"
#include "play/KeyScript.h"
#include "play/Replay.h"
#include "play/RunReport.h"

namespace gemrush {

namespace {

struct RunOptions {
  LevelSource Source;
  KeyScript Script;
  // The level a replay's header names.
  std::optional<LevelSource> Named;
  std::optional<std::int64_t> Ticks;
  bool Json = false;
};

std::optional<RunOptions> ParseRunOptions(std::span<const std::string> args, std::ostream& err) {
  RunOptions options;
  ArgumentReader reader(args, err);
  if (!reader.ReadSource(options.Source)) return std::nullopt;
  bool haveScript = false;
  while (!reader.AtEnd()) {
    const std::string option = reader.Take();
    std::string scriptText;
    if (option == "--keys" || option == "--keys-file") {
      if (haveScript) return reader.Fail("only one of --keys and --keys-file may be given");
      haveScript = true;
      const auto value = reader.Value(option);
      if (!value) return std::nullopt;
      std::string error;
      if (option == "--keys") {
        scriptText = *value;
      } else if (!ReadKeyScriptFile(*value, scriptText, error)) {
        err << "gemrush: " << error << '\n';
        return std::nullopt;
      }
      auto script = ParseKeyScript(scriptText, error);
      if (!script) return reader.Fail(error);
      options.Script = std::move(*script);
      options.Named = ReplayLevel(scriptText);
    } else if (option == "--ticks") {
      const auto value = reader.Count(option);
      if (!value) return std::nullopt;
      options.Ticks = *value;
    } else if (option == "--json") {
      options.Json = true;
    } else {
      return reader.Fail("unknown option for --run: " + option);
    }
  }
  return options;
}

}  // namespace

int RunRunCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  const auto options = ParseRunOptions(args, err);
  if (!options) return ExitUsage;
  // A replay played on another level would be a different game, and its report a lie.
  if (options->Named && !IsSameLevel(*options->Named, options->Source)) {
    err << "gemrush: the replay is of " << LevelName(*options->Named) << ", not of " << LevelName(options->Source)
        << '\n';
    return ExitUsage;
  }
  HeadlessGame game;
  if (!game.Load(options->Source)) {
    err << "gemrush: " << game.Host().ReadErrors.front() << '\n';
    return ExitFailure;
  }
  if (game.State().LevelReady) {
    PlayKeyScript(game, options->Script, options->Ticks.value_or(options->Script.Length()));
  }
  if (options->Json) {
    WriteJsonReport(game, out);
  } else {
    WriteTextReport(game, out);
  }
  return ExitOk;
}

}  // namespace gemrush
