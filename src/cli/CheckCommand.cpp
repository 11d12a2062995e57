#include "cli/CommandLine.h"
#include "play/RecordingHost.h"
#include "play/TextEscapes.h"
#include "world/PrepareLevel.h"

namespace gemrush {

namespace {

const char* Plural(int count) { return count == 1 ? "" : "s"; }

// Whether one file is accepted, with the line --check prints for it. The line stays
// one line whatever bytes the path or an illegal character brings along.
bool CheckFile(const std::string& path, std::ostream& out) {
  World world;
  RecordingHost host;
  out << OneLine(path) << ": ";
  if (!PrepareLevel(world, host, path)) {
    out << OneLine(host.ReadErrors.front()) << '\n';
    return false;
  }
  if (!world.LevelReady) {
    out << OneLine(host.Messages.front()) << '\n';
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

int RunCheckCommand(std::span<const std::string> files, std::ostream& out) {
  bool allAccepted = true;
  for (const std::string& path : files) allAccepted = CheckFile(path, out) && allAccepted;
  return allAccepted ? ExitOk : ExitFailure;
}

}  // namespace gemrush
