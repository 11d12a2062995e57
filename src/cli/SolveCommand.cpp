#include "cli/CommandLine.h"

namespace gemrush {

int RunSolveCommand(std::span<const std::string>, std::ostream&, std::ostream& err) {
  err << "gemrush: --solve is not available in this build\n";
  return ExitUsage;
}

}  // namespace gemrush
