#include "cli/CommandLine.h"
#include "play/RecordingHost.h"
#include "play/TextEscapes.h"
#include "world/PrepareLevel.h"

namespace gemrush {

namespace {

const char* Plural(int count) { return count == 1 ? "" : "s"; }

// A hint for the file's author goes to the error stream, so that standard output
// keeps one line a file.
void WriteHint(const std::string& path, std::string_view hint, std::ostream& err) {
  err << OneLine(path) << ": note: " << OneLine(hint) << '\n';
}

// Whether one file is accepted, with the line --check prints for it. The line stays
// one line whatever bytes the path or an illegal character brings along.
bool CheckFile(const std::string& path, std::ostream& out, std::ostream& err) {
  World world;
  RecordingHost host;
  out << OneLine(path) << ": ";
  if (!PrepareLevel(world, host, path)) {
    out << OneLine(host.ReadErrors.front()) << '\n';
    return false;
  }
  if (!world.LevelReady) {
    out << OneLine(host.Messages.front()) << '\n';
    for (const std::string& hint : host.Hints) WriteHint(path, hint, err);
    return false;
  }
  const int columns = world.MapWidth - FileLeftMargin;
  const int lines = world.MapHeight - FileRowsAround;
  out << "OK (" << columns << " x " << lines << ", " << world.DiamondsLeft << " diamond"
      << Plural(world.DiamondsLeft) << ", " << world.SpiritCount << " spirit" << Plural(world.SpiritCount)
      << ")\n";
  return true;
}

}  // namespace

int RunCheckCommand(std::span<const std::string> files, std::ostream& out, std::ostream& err) {
  bool allAccepted = true;
  for (const std::string& path : files) allAccepted = CheckFile(path, out, err) && allAccepted;
  return allAccepted ? ExitOk : ExitFailure;
}

}  // namespace gemrush
