#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/CommandLine.h"

namespace gemrush {

// What a command line printed and the status it ended with, run in-process.
struct CommandLineResult {
  int Status;
  std::string Out;
  std::string Err;
};

inline CommandLineResult RunCli(const std::vector<std::string>& args) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = RunCommandLine(args, out, err);
  return {status, out.str(), err.str()};
}

}  // namespace gemrush
