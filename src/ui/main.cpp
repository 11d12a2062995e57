#include <iostream>
#include <string>
#include <vector>

#include "cli/CommandLine.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (gemrush::IsCommandLineMode(args)) return gemrush::RunCommandLine(args, std::cout, std::cerr);
  std::cerr << "gemrush: the game window is not part of this build yet; see --help\n";
  return gemrush::ExitUsage;
}
