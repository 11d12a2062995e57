#include <iostream>
#include <string>
#include <vector>

#include "cli/CommandLine.h"

// The program without a window: every command-line mode, nothing else.
int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return gemrush::RunCommandLine(args, std::cout, std::cerr);
}
