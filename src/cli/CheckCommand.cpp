#include "cli/CommandLine.h"
#include "cli/RecordingHost.h"
#include "world/PrepareLevel.h"

namespace gemrush {

namespace {

const char* Plural(int count) { return count == 1 ? "" : "s"; }

// Whether one file is accepted, with the line --check prints for it.
bool CheckFile(const std::string& path, std::ostream& out) {
  World world;
  RecordingHost host;
  out << path << ": ";
  if (!PrepareLevel(world, host, path)) {
    out << host.ReadErrors.front() << '\n';
    return false;
  }
  if (!world.LevelReady) {
    out << host.Messages.front() << '\n';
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
