/*
 * Plays a level without a window and reports where the game then stands. ParseRunOptions reads the
 * level source first, then --keys or --keys-file (only one of them), --ticks and --json in any
 * order. RunRunCommand loads the level, reads the keys against that same level, plays them, and
 * writes a text or JSON report. A bad command line or an unreadable key script gives ExitUsage,
 * and a level that cannot be loaded gives ExitFailure.
 */
#include "cli/ArgumentReader.h"
#include "cli/CommandLine.h"
#include "play/HeadlessGame.h"
#include "play/KeyFile.h"
#include "play/Replay.h"
#include "play/RunReport.h"

namespace gemrush {

namespace {

// Where the keys come from; they are read once the level they are played on is known.
struct KeysGiven {
  // Either the key text itself (--keys) or the path of a file holding it (--keys-file), told apart
  // by IsFile.
  std::string Value;
  bool IsFile = false;
};

struct RunOptions {
  LevelSource Source;
  std::optional<KeysGiven> Keys;
  std::optional<std::int64_t> Ticks;
  bool Json = false;
};

// Each failure path returns nothing only after the reader has reported the mistake; a repeated
// --ticks keeps the last value given.
std::optional<RunOptions> ParseRunOptions(std::span<const std::string> args, std::ostream& err) {
  RunOptions options;
  ArgumentReader reader(args, err);
  if (!reader.ReadSource(options.Source)) return std::nullopt;
  while (!reader.AtEnd()) {
    const std::string option = reader.Take();
    if (option == "--keys" || option == "--keys-file") {
      // Checked before the value is read, so "--keys a --keys-file b" fails at the second option.
      if (options.Keys) return reader.Fail("only one of --keys and --keys-file may be given");
      const auto value = reader.Value(option);
      if (!value) return std::nullopt;
      options.Keys = KeysGiven{*value, option == "--keys-file"};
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
  HeadlessGame game;
  if (!game.Load(options->Source)) {
    Complain(err, game.Host().ReadErrors.front());
    return ExitFailure;
  }
  KeyScript script;
  if (options->Keys) {
    std::string error;
    const auto inPlay = LevelOfSource(options->Source, error);
    if (!inPlay) {
      Complain(err, error);
      return ExitFailure;
    }
    // Keys played on another level would be a different game, and the report a lie.
    auto keys = options->Keys->IsFile ? OpenKeyFile(options->Keys->Value, *inPlay, error)
                                      : ReadKeyFile(options->Keys->Value, *inPlay, error);
    if (!keys) {
      Complain(err, error);
      return ExitUsage;
    }
    script = std::move(keys->Script);
  }
  // A level that never became ready plays no keys, yet its report is still written with ExitOk;
  // --ticks 500 plays 500 ticks whatever the script's length.
  if (game.State().LevelReady) PlayKeyScript(game, script, options->Ticks.value_or(script.Length()));
  if (options->Json) {
    WriteJsonReport(game, out);
  } else {
    WriteTextReport(game, out);
  }
  return ExitOk;
}

}  // namespace gemrush
