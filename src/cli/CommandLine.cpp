#include "cli/CommandLine.h"

#include <cerrno>
#include <cstring>

#include "play/TextEscapes.h"

namespace gemrush {

namespace {

constexpr std::string_view UsageText =
    "Usage:\n"
    "  gemrush                          open the game window\n"
    "  gemrush FILE.glv                 open the window and load FILE as a user level\n"
    "  gemrush --check [--all] FILE...  validate level files and pack folders; no window\n"
    "  gemrush --run SOURCE [options]   run the game headless; no window\n"
    "  gemrush --solve SOURCE [options] search for a key script that wins the level\n"
    "  gemrush --solve-pack DIR [options] run the autoplayer on every level of a pack\n"
    "  gemrush --records [--json]       list the records of the levels played\n"
    "  gemrush --help | --version\n"
    "\n"
    "SOURCE is a level file or --level N (1 to 8). A pack is a folder of level files,\n"
    "in the order of its pack.txt (a title, then one file name a line) or of their names.\n"
    "--check options:\n"
    "  --all                             list every error and warning, each as\n"
    "                                    FILE:LINE:COLUMN: error|warning: TEXT\n"
    "--run options:\n"
    "  --keys SCRIPT | --keys-file FILE  keys held at each tick, e.g. \"R4 . UR2 E\"\n"
    "                                    (L R U D E or '.', optional count; # comments)\n"
    "  --ticks N                         ticks to run (default: the script's length)\n"
    "  --json                            print the final state as one JSON object\n"
    "--solve options:\n"
    "  --positions N                     give up after exploring N positions (default\n"
    "                                    500000); the same N finds the same script\n"
    "                                    on any machine\n"
    "  --time-limit SECONDS              give up after this long at the latest\n"
    "                                    (default: no limit)\n"
    "  --out FILE                        write the key script to FILE\n"
    "--solve-pack takes --positions and --time-limit, for each level.\n";

int RunMode(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  if (args.empty()) {
    err << UsageText;
    return ExitUsage;
  }
  const std::string& mode = args.front();
  const auto rest = args.subspan(1);
  if (mode == "--help") {
    out << UsageText;
    return ExitOk;
  }
  if (mode == "--version") {
    out << "gemrush " << GEMRUSH_VERSION << '\n';
    return ExitOk;
  }
  if (mode == "--check") return RunCheckCommand(rest, out, err);
  if (mode == "--run") return RunRunCommand(rest, out, err);
  if (mode == "--solve") return RunSolveCommand(rest, out, err);
  if (mode == "--solve-pack") return RunSolvePackCommand(rest, out, err);
  if (mode == "--records") return RunRecordsCommand(rest, out, err);
  Complain(err, "unknown option " + mode);
  err << UsageText;
  return ExitUsage;
}

// A report or a script that never reached its reader is a failure, however well the
// mode itself went: output lost to a full disk must not pass for output written.
// Standard output is buffered, so the last of it is only known to fail at the flush.
// The reason is told when this flush is what failed; a failure found earlier (by a
// full buffer, or by the error stream, which flushes standard output before it
// writes) has left errno to whatever came after it.
int FinishOutput(int status, std::ostream& out, std::ostream& err) {
  const bool goodUntilNow = static_cast<bool>(out);
  errno = 0;
  out.flush();
  if (out) return status;
  const int error = goodUntilNow ? errno : 0;
  err << "gemrush: cannot write to standard output";
  if (error != 0) err << ": " << std::strerror(error);
  err << '\n';
  return status == ExitUsage ? ExitUsage : ExitFailure;
}

}  // namespace

bool IsCommandLineMode(std::span<const std::string> args) { return !args.empty() && args.front().starts_with("--"); }

void Complain(std::ostream& err, std::string_view message) { err << "gemrush: " << OneLine(message) << '\n'; }

int RunCommandLine(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  return FinishOutput(RunMode(args, out, err), out, err);
}

}  // namespace gemrush
