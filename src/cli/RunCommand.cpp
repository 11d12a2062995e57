#include "cli/CommandLine.h"

namespace gemrush {

int RunRunCommand(std::span<const std::string>, std::ostream&, std::ostream& err) {
  err << "gemrush: --run is not available in this build\n";
  return ExitUsage;
}

}  // namespace gemrush
