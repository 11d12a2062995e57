#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "support/CommandLineRun.h"
#include "support/TempLevelFile.h"
#include "cli/CommandLine.h"

namespace gemrush {
namespace {

using Result = CommandLineResult;

TEST(CheckCommand, PrintsOneLinePerFileWithTheGamesMessages) {
  TempLevelFile good("########\r\n#R d >A#\r\n#%e$O-1#\r\n########\r\n");
  TempLevelFile bad("#*#\r\n");
  const Result both = RunCli({"--check", good.Path(), bad.Path(), "/missing.glv"});
  EXPECT_EQ(both.Status, 1);
  EXPECT_EQ(both.Out, good.Path() + ": OK (8 x 4, 3 diamonds, 1 spirit)\n" +
                          bad.Path() + ": Error.  Illegal character *\n" +
                          "/missing.glv: Cannot open \"/missing.glv\": No such file or directory\n");

  const Result goodOnly = RunCli({"--check", good.Path()});
  EXPECT_EQ(goodOnly.Status, 0);
}

TEST(CheckCommand, ARefusedFileWithLfLineEndsGetsAHintOnTheErrorStream) {
  TempLevelFile unix("#R#\n#d#\n");
  const Result result = RunCli({"--check", unix.Path()});
  EXPECT_EQ(result.Status, 1);
  EXPECT_EQ(result.Out, unix.Path() + ": Error.  Illegal character \\n\n");
  EXPECT_EQ(result.Err,
            unix.Path() + ": note: The file's lines end with LF alone; the game reads CR or CR LF line ends.\n");
}

TEST(CheckCommand, BadCommandLinesExitWithTwo) {
  for (const auto& args : std::vector<std::vector<std::string>>{{"--check"}, {"--bogus"}, {}}) {
    const Result result = RunCli(args);
    EXPECT_EQ(result.Status, 2);
    EXPECT_FALSE(result.Err.empty());
  }
  EXPECT_EQ(RunCli({"--help"}).Status, 0);
  EXPECT_EQ(RunCli({"--version"}).Out.rfind("gemrush ", 0), 0u);
}

}  // namespace
}  // namespace gemrush
