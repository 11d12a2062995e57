/*
 * Tests the --check mode by running the command line in process through RunCli. Each test writes
 * level bytes to a TempLevelFile, runs a command, and compares the captured Out, Err and Status.
 * Plain --check prints one line per file: either OK with the map's size and counts, or the game's
 * own message. --check --all lists every error and warning with its line and column. Status is 0
 * when every file is accepted, 1 when any file is refused or unreadable, and 2 for a command line
 * that makes no sense.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "support/CommandLineRun.h"
#include "support/LevelFileCases.h"
#include "support/TempLevelFile.h"

namespace gemrush {
namespace {

using Result = CommandLineResult;

// The expected 3 diamonds and 1 spirit are what the game counts in this 8 x 4 CR LF map. One
// refused or missing file among good ones fails the whole run with 1, yet every file still gets
// its own line, in the order given.
TEST(CheckCommand, PrintsOneLinePerFileWithTheGamesMessages) {
  TempLevelFile good("########\r\n#R d >A#\r\n#%e$O-1#\r\n########\r\n");
  TempLevelFile bad("#*#\r\n");
  // /missing.glv does not exist, so its line carries the system's open error text instead of a
  // level message.
  const Result both = RunCli({"--check", good.Path(), bad.Path(), "/missing.glv"});
  EXPECT_EQ(both.Status, 1);
  EXPECT_EQ(both.Out, good.Path() + ": OK (8 x 4, 3 diamonds, 1 spirit)\n" + bad.Path() +
                          ": Error.  Illegal character *\n" +
                          "/missing.glv: Cannot open \"/missing.glv\": No such file or directory\n");

  // The good file alone passes, which shows the 1 above came from the other two paths.
  const Result goodOnly = RunCli({"--check", good.Path()});
  EXPECT_EQ(goodOnly.Status, 0);
}

// A bare LF is refused as the illegal character itself, shown escaped as \n. The note naming the
// cause goes to Err, so Out keeps one line per file.
TEST(CheckCommand, ARefusedFileWithLfLineEndsGetsAHintOnTheErrorStream) {
  TempLevelFile unix("#R#\n#d#\n");
  const Result result = RunCli({"--check", unix.Path()});
  EXPECT_EQ(result.Status, 1);
  EXPECT_EQ(result.Out, unix.Path() + ": Error.  Illegal character \\n\n");
  EXPECT_EQ(result.Err,
            unix.Path() + ": note: The file's lines end with LF alone; the game reads CR or CR LF line ends.\n");
}

// Drops the first four characters of each expected line and puts the temporary file's real path in
// their place, ending each line with a newline.
std::string WithPath(const std::vector<std::string>& lines, const std::string& path) {
  std::string text;
  for (const std::string& line : lines) text += path + line.substr(4) + "\n";
  return text;
}

// Each case is run twice: once with --all against its full listing, then plainly to show that the
// game's single message is one of the errors --all lists.
TEST(CheckAll, ListsEveryErrorAndWarningWithItsLineAndColumn) {
  for (const LevelFileCase& reportCase : LevelFileCases()) {
    SCOPED_TRACE(reportCase.Name);
    TempLevelFile file(reportCase.Bytes);
    const Result result = RunCli({"--check", "--all", file.Path()});
    EXPECT_EQ(result.Out, WithPath(reportCase.Expected, file.Path()));
    EXPECT_EQ(result.Status, reportCase.Accepted ? 0 : 1);
    // The game's own message names one of the errors listed, and only a refused file
    // has one.
    const Result plain = RunCli({"--check", file.Path()});
    EXPECT_EQ(plain.Status, result.Status);
    // Cuts the plain output down to the message. The path and ": " (2 characters) are in front and
    // the newline (1 character) is behind, hence size minus path minus 3.
    const std::string message = plain.Out.substr(file.Path().size() + 2, plain.Out.size() - file.Path().size() - 3);
    if (!reportCase.Accepted) {
      // A refused message begins with "Error.  ", and the rest must appear after ": error: "
      // somewhere in the --all listing.
      const std::string problem = message.substr(std::string("Error.  ").size());
      EXPECT_NE(result.Out.find(": error: " + problem), std::string::npos) << message;
    }
  }
}

TEST(CheckAll, HintsAtLfLineEndsAndNamesUnreadableFilesAndFailsOnlyOnErrors) {
  TempLevelFile unix("#R#\n#d#\n");
  EXPECT_EQ(RunCli({"--check", "--all", unix.Path()}).Err,
            unix.Path() + ": note: The file's lines end with LF alone; the game reads CR or CR LF line ends.\n");

  // This map has no start and no diamond, yet it passes with status 0 and nothing on Err, so only
  // errors fail a run.
  TempLevelFile warned(Lines({"#####", "#   #", "#####"}));
  TempLevelFile clean(Lines({"#####", "#R d#", "#####"}));
  const Result passes = RunCli({"--check", "--all", warned.Path(), clean.Path()});
  EXPECT_EQ(passes.Status, 0);
  EXPECT_TRUE(passes.Err.empty());

  const Result fails = RunCli({"--check", "--all", clean.Path(), "/missing.glv"});
  EXPECT_EQ(fails.Status, 1);
  EXPECT_EQ(fails.Out, "/missing.glv: error: Cannot open \"/missing.glv\": No such file or directory\n");

  // --all with no file to check is a usage error.
  EXPECT_EQ(RunCli({"--check", "--all"}).Status, 2);
}

TEST(CheckAll, ListsTheFirstThousandProblemsAndCountsTheRest) {
  // A start, a diamond, then twenty thousand illegal characters on a line too wide.
  TempLevelFile flooded(Lines({"R d" + std::string(20'000, 'x')}));
  const Result result = RunCli({"--check", "--all", flooded.Path()});
  EXPECT_EQ(result.Status, 1);
  std::istringstream lines(result.Out);
  std::vector<std::string> listed;
  for (std::string line; std::getline(lines, line);) listed.push_back(line);
  // 1000 problems are listed, plus one last line that counts the rest.
  ASSERT_EQ(listed.size(), 1001u);
  EXPECT_EQ(listed[0], flooded.Path() + ":1:4: error: Illegal character x");
  EXPECT_EQ(listed[87], flooded.Path() + ":1:91: error: Map too wide");
  EXPECT_EQ(listed[999], flooded.Path() + ":1:1002: error: Illegal character x");
  EXPECT_EQ(listed[1000], flooded.Path() + ": and 19001 more problems");
}

// Beyond the size of any level, a file is refused before it is read, with the same
// words wherever it is opened.
TEST(CheckCommand, RefusesAFileLargerThanAMebibyte) {
  // One byte over 1024 * 1024 is refused by size alone. A file of exactly 1024 * 1024 bytes is
  // read and fails as a level, here too wide, so the limit itself is allowed.
  TempLevelFile huge(std::string(1024 * 1024 + 1, '#'));
  const std::string failure = "Cannot open \"" + huge.Path() + "\": larger than 1 MiB, too large for a level file";
  EXPECT_EQ(RunCli({"--check", huge.Path()}).Out, huge.Path() + ": " + failure + "\n");
  EXPECT_EQ(RunCli({"--check", "--all", huge.Path()}).Out, huge.Path() + ": error: " + failure + "\n");
  TempLevelFile justSo(std::string(1024 * 1024, '#'));
  EXPECT_EQ(RunCli({"--check", justSo.Path()}).Out, justSo.Path() + ": Error.  Map too wide\n");
}

// Words of the command line that reach the terminal cannot steer it.
TEST(CheckCommand, EchoesCommandLineWordsEscaped) {
  // The escape byte and the non-ASCII character in an unknown option come back as visible escapes.
  const Result unknown = RunCli({"--\x1b[31mfoo\xe2\x80\xae"});
  EXPECT_EQ(unknown.Status, 2);
  EXPECT_EQ(unknown.Err.substr(0, unknown.Err.find('\n')), "gemrush: unknown option --\\x1b[31mfoo\\u202e");
  // The same escaping holds for a value quoted inside a usage message.
  const Result value = RunCli({"--solve", "--level", "3", "--positions", "1\xe2\x80\xa8"});
  EXPECT_EQ(value.Err, "gemrush: --positions needs a whole number, not \"1\\u2028\" (see --help)\n");
}

TEST(CheckCommand, BadCommandLinesExitWithTwo) {
  // --check with no file, an unknown option, and no arguments at all each exit 2 with text on Err.
  for (const auto& args : std::vector<std::vector<std::string>>{{"--check"}, {"--bogus"}, {}}) {
    const Result result = RunCli(args);
    EXPECT_EQ(result.Status, 2);
    EXPECT_FALSE(result.Err.empty());
  }
  EXPECT_EQ(RunCli({"--help"}).Status, 0);
  // rfind at position 0 checks only that the output starts with "gemrush ".
  EXPECT_EQ(RunCli({"--version"}).Out.rfind("gemrush ", 0), 0u);
}

}  // namespace
}  // namespace gemrush
