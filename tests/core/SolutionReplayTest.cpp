#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "world/BuiltinLevels.h"

namespace gemrush {
namespace {

std::string SolutionPath(int level) {
  return std::string(GEMRUSH_SOURCE_DIR) + "/levels/solutions/level" + std::to_string(level) + ".keys";
}

// Runs the real program, as a player of the key scripts would, and returns what it printed.
std::string RunProgram(const std::string& arguments) {
  const std::string command = std::string(GEMRUSH_EXECUTABLE) + " " + arguments + " 2>&1";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return {};
  std::string output;
  char chunk[4096];
  for (std::size_t count; (count = std::fread(chunk, 1, sizeof chunk, pipe.get())) > 0;) output.append(chunk, count);
  return output;
}

class SolutionReplay : public testing::TestWithParam<int> {};

TEST_P(SolutionReplay, CompletesTheLevel) {
  const int level = GetParam();
  const std::string path = SolutionPath(level);
  ASSERT_TRUE(std::filesystem::is_regular_file(path)) << "no solution for level " << level << " at " << path;
  const std::string report =
      RunProgram("--run --level " + std::to_string(level) + " --keys-file '" + path + "' --json");
  EXPECT_NE(report.find("\"outcome\": \"level-complete\""), std::string::npos) << report.substr(0, 400);
  EXPECT_NE(report.find("\"diamondsLeft\": 0,"), std::string::npos) << report.substr(0, 400);
}

INSTANTIATE_TEST_SUITE_P(BuiltinLevels, SolutionReplay, testing::Range(FirstLevel, LastLevel + 1),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace gemrush
