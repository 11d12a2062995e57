#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "cli/ArgumentReader.h"
#include "cli/CommandLine.h"
#include "play/HeadlessGame.h"
#include "play/KeyFile.h"
#include "play/TextEscapes.h"
#include "solver/Solver.h"

namespace gemrush {

namespace {

struct SolveOptions {
  LevelSource Source;
  SolverLimits Limits;
  std::string OutPath;
};

std::optional<SolveOptions> ParseSolveOptions(std::span<const std::string> args, std::ostream& err) {
  SolveOptions options;
  ArgumentReader reader(args, err);
  if (!reader.ReadSource(options.Source)) return std::nullopt;
  while (!reader.AtEnd()) {
    const std::string option = reader.Take();
    if (option == "--time-limit") {
      const auto seconds = reader.Count(option);
      if (!seconds) return std::nullopt;
      if (*seconds == 0) return reader.Fail("--time-limit needs at least one second");
      options.Limits.TimeLimitSeconds = static_cast<double>(*seconds);
    } else if (option == "--positions") {
      const auto positions = reader.Count(option);
      if (!positions) return std::nullopt;
      if (*positions == 0) return reader.Fail("--positions needs at least one position");
      options.Limits.MaxPositions = *positions;
    } else if (option == "--out") {
      const auto path = reader.Value(option);
      if (!path) return std::nullopt;
      options.OutPath = *path;
    } else {
      return reader.Fail("unknown option for --solve: " + option);
    }
  }
  return options;
}

// Writes all of `text`; false with errno set when some of it could not be written.
bool WriteAll(int descriptor, std::string_view text) {
  while (!text.empty()) {
    const ssize_t count = ::write(descriptor, text.data(), text.size());
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return false;
    text.remove_prefix(static_cast<std::size_t>(count));
  }
  return true;
}

// For something that is not a plain file (a device, a pipe, /dev/stdout) there is no
// old script to keep, and renaming over it would replace the device itself.
bool WriteInPlace(const std::string& path, std::string_view text, std::string& reason) {
  const int descriptor = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (descriptor < 0) {
    reason = std::strerror(errno);
    return false;
  }
  bool done = WriteAll(descriptor, text);
  int error = done ? 0 : errno;
  if (::close(descriptor) != 0 && done) {
    done = false;
    error = errno;
  }
  if (!done) reason = std::strerror(error);
  return done;
}

constexpr mode_t PermissionBits = 07777;
// What a new file gets before the umask: read and write for everyone, as for a file
// the shell creates.
constexpr mode_t NewFilePermissions = 0666;

mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return NewFilePermissions & ~mask;
}

// The script goes to a temporary file beside the old one and is renamed over it only
// when it is whole and on the disk, so a disk that fills or a file size limit leaves
// the old script as it was. A symbolic link is followed, so the link stays a link, and
// a replaced file keeps its permissions.
bool WriteScriptFile(const std::string& path, const std::string& text, std::string& reason) {
  struct stat status {};
  const bool exists = ::stat(path.c_str(), &status) == 0;
  if (exists && !S_ISREG(status.st_mode)) return WriteInPlace(path, text, reason);
  std::filesystem::path target = path;
  std::error_code unresolved;
  if (exists) target = std::filesystem::canonical(path, unresolved);
  if (unresolved) target = path;
  std::string temporary = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
  const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (descriptor < 0) {
    reason = std::strerror(errno);
    return false;
  }
  bool done = ::fchmod(descriptor, exists ? status.st_mode & PermissionBits : NewFileMode()) == 0 &&
              WriteAll(descriptor, text) && ::fsync(descriptor) == 0;
  int error = done ? 0 : errno;
  if (::close(descriptor) != 0 && done) {
    done = false;
    error = errno;
  }
  if (done && ::rename(temporary.c_str(), target.c_str()) != 0) {
    done = false;
    error = errno;
  }
  if (done) return true;
  ::unlink(temporary.c_str());
  reason = std::strerror(error);
  return false;
}

// Only the process's own standard error can be a terminal; any other stream (a test's,
// say) gets plain lines, as a log or a pipe does.
ProgressStyle ProgressStyleFor(const std::ostream& err) {
  return &err == &std::cerr && ::isatty(STDERR_FILENO) == 1 ? ProgressStyle::InPlace : ProgressStyle::Lines;
}

}  // namespace

int RunSolveCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  const auto options = ParseSolveOptions(args, err);
  if (!options) return ExitUsage;
  HeadlessGame game;
  if (!game.Load(options->Source)) {
    Complain(err, game.Host().ReadErrors.front());
    return ExitFailure;
  }
  if (!game.State().LevelReady) {
    Complain(err, SourceName(options->Source) + ": " + game.Host().Messages.front());
    return ExitFailure;
  }
  const SolverResult result = Solve(game, options->Limits, err, ProgressStyleFor(err));
  if (!result.Found) {
    for (const ReportLine& line : result.Report) {
      err << "gemrush: ";
      if (line.Cell) err << "line " << line.Cell->Line << ", column " << line.Cell->Column << ": ";
      err << line.Text << '\n';
    }
    return ExitFailure;
  }
  // Told before the script is written: the error stream flushes standard output, and a
  // failed flush is best found where its reason is still known (see RunCommandLine).
  err << "gemrush: " << SourceName(options->Source) << " solved in " << result.Ticks << " ticks ("
      << result.StatesExplored << " positions explored, " << static_cast<std::int64_t>(result.Seconds) << " s)\n";
  // The header names the level, so that --run and the window play the keys on it alone.
  std::string error;
  const auto level = LevelOfSource(options->Source, error);
  if (!level) {
    Complain(err, error);
    return ExitFailure;
  }
  const std::string text = KeyFileText({*level, RunOutcome::LevelComplete, result.Ticks}, result.Script);
  if (options->OutPath.empty()) {
    out << text;
  } else if (std::string reason; !WriteScriptFile(options->OutPath, text, reason)) {
    err << "gemrush: cannot write \"" << OneLine(options->OutPath) << "\": " << reason << '\n';
    return ExitFailure;
  }
  return ExitOk;
}

}  // namespace gemrush
