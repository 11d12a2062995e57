#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "support/CommandLineRun.h"
#include "support/TempLevelFile.h"

namespace gemrush {
namespace {

using Result = CommandLineResult;

TEST(CheckCommand, PrintsOneLinePerFileWithTheGamesMessages) {
  TempLevelFile good("########\r\n#R d >A#\r\n#%e$O-1#\r\n########\r\n");
  TempLevelFile bad("#*#\r\n");
  const Result both = RunCli({"--check", good.Path(), bad.Path(), "/missing.glv"});
  EXPECT_EQ(both.Status, 1);
  EXPECT_EQ(both.Out, good.Path() + ": OK (8 x 4, 3 diamonds, 1 spirit)\n" + bad.Path() +
                          ": Error.  Illegal character *\n" +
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

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

std::string Repeated(int count, const std::string& line) {
  return Lines(std::vector<std::string>(static_cast<std::size_t>(count), line));
}

// A level file and what --check --all prints for it, "FILE" standing for its path.
struct ReportCase {
  const char* Name;
  std::string Bytes;
  std::vector<std::string> Expected;
  bool Accepted;
};

std::vector<ReportCase> ReportCases() {
  const std::string wide = "#R" + std::string(87, ' ') + "d#";
  return {
      {"Clean", Lines({"#######", "#R e d#", "#eOe$-#", "#######"}), {}, true},
      {"IllegalCharacters",
       Lines({"#####", "#R*d#", "#\td\xe9#", "#####"}),
       {"FILE:2:3: error: Illegal character *", "FILE:3:2: error: Illegal character \\t",
        "FILE:3:4: error: Illegal character \u00e9"},
       false},
      {"TooWideAtTheFirstLongLine",
       Lines({std::string(90, '#'), wide, std::string(91, '#')}),
       {"FILE:2:91: error: Map too wide"},
       false},
      {"TooTall",
       Lines({"#####", "#R d#"}) + Repeated(89, "#   #") + Lines({"#####"}),
       {"FILE:92:1: error: Map too tall"},
       false},
      {"TooManySpirits",
       Lines({std::string(56, '#'), "#R d" + std::string(51, '<') + "#", std::string(56, '#')}),
       {"FILE:2:55: error: Too many spirits (more than 50)"},
       false},
      {"NoStartNoDiamond",
       Lines({"#####", "#   #", "#####"}),
       {"FILE: warning: No start: the level has no R", "FILE: warning: No diamond: the level can never be completed"},
       true},
      {"TwoStarts",
       Lines({"#####", "#R d#", "#R  #", "#####"}),
       {"FILE:2:2: warning: Another start follows: the player starts at the last R"},
       true},
      {"TransportersAndDestinations",
       Lines({"###########", "#R1A2C4D D#", "#d#########", "###########"}),
       {"FILE:2:5: warning: Transporter 2 has no destination B",
        "FILE:2:6: warning: Destination C has no transporter 3",
        "FILE:2:8: warning: Destination D comes again later: transporter 4 goes to the last one"},
       true},
      {"WalledIn",
       Lines({"##########", "#R d#d$%-#", "##########"}),
       {"FILE:2:6: warning: Walled in: no way leads to this diamond",
        "FILE:2:7: warning: Walled in: no way leads to this safe",
        "FILE:2:8: warning: Walled in: no way leads to this cage",
        "FILE:2:9: warning: Walled in: no way leads to this key"},
       true},
      {"RocksDoNotWallIn", Lines({"#######", "#R OOd#", "#######"}), {}, true},
      {"LfLineEndsAsTheGameReadsThem",
       "#R#\n#d#\n",
       {"FILE:1:4: error: Illegal character \\n", "FILE:1:6: warning: Walled in: no way leads to this diamond",
        "FILE:1:8: error: Illegal character \\n"},
       false},
  };
}

std::string WithPath(const std::vector<std::string>& lines, const std::string& path) {
  std::string text;
  for (const std::string& line : lines) text += path + line.substr(4) + "\n";
  return text;
}

TEST(CheckAll, ListsEveryErrorAndWarningWithItsLineAndColumn) {
  for (const ReportCase& reportCase : ReportCases()) {
    SCOPED_TRACE(reportCase.Name);
    TempLevelFile file(reportCase.Bytes);
    const Result result = RunCli({"--check", "--all", file.Path()});
    EXPECT_EQ(result.Out, WithPath(reportCase.Expected, file.Path()));
    EXPECT_EQ(result.Status, reportCase.Accepted ? 0 : 1);
    // The game's own message names one of the errors listed, and only a refused file
    // has one.
    const Result plain = RunCli({"--check", file.Path()});
    EXPECT_EQ(plain.Status, result.Status);
    const std::string message = plain.Out.substr(file.Path().size() + 2);
    if (!reportCase.Accepted) {
      const std::string problem = message.substr(std::string("Error.  ").size());
      EXPECT_NE(result.Out.find(": error: " + problem), std::string::npos) << message;
    }
  }
}

TEST(CheckAll, HintsAtLfLineEndsAndNamesUnreadableFilesAndFailsOnlyOnErrors) {
  TempLevelFile unix("#R#\n#d#\n");
  EXPECT_EQ(RunCli({"--check", "--all", unix.Path()}).Err,
            unix.Path() + ": note: The file's lines end with LF alone; the game reads CR or CR LF line ends.\n");

  TempLevelFile warned(Lines({"#####", "#   #", "#####"}));
  TempLevelFile clean(Lines({"#####", "#R d#", "#####"}));
  const Result passes = RunCli({"--check", "--all", warned.Path(), clean.Path()});
  EXPECT_EQ(passes.Status, 0);
  EXPECT_TRUE(passes.Err.empty());

  const Result fails = RunCli({"--check", "--all", clean.Path(), "/missing.glv"});
  EXPECT_EQ(fails.Status, 1);
  EXPECT_EQ(fails.Out, "/missing.glv: error: Cannot open \"/missing.glv\": No such file or directory\n");

  EXPECT_EQ(RunCli({"--check", "--all"}).Status, 2);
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
