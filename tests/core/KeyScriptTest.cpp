#include "play/KeyScript.h"
#include "play/Replay.h"

#include <gtest/gtest.h>

#include <string>

namespace gemrush {
namespace {

using namespace std::string_literals;

struct ParseCase {
  const char* Name;
  std::string Text;
  // The script in its own format, one token per line; empty when it is refused.
  std::string Formatted;
  std::int64_t Length = 0;
  // When refused: a part of the error.
  std::string ErrorPart;
};

const ParseCase ParseCases[] = {
    {"TokensAndCounts", "R4 . UR2 E", "R4\n.\nUR2\nE\n", 8, ""},
    {"RepeatedKeysCountOnce", "RRL3", "RL3\n", 3, ""},
    {"CommentEndsAtLineFeed", "R # L\nD", "R\nD\n", 2, ""},
    {"CommentEndsAtCarriageReturn", "# saved with CR line ends\rR4\r# more\r.", "R4\n.\n", 5, ""},
    {"CommentEndsAtCrLf", "# header\r\nL2\r\n", "L2\n", 2, ""},
    {"CommentRightAfterAToken", "R2#x\rL", "R2\nL\n", 3, ""},
    {"ReadsBetweenTicksTakeNoTick", "~R R3 ~.2 ~UL", "~R\nR3\n~.2\n~UL\n", 3, ""},
    {"ResumesTakeNoTick", "R2 E ! ~L ! R", "R2\nE\n!\n~L\n!\nR\n", 4, ""},
    {"ResumeTakesNoCount", "R !2", "", 0, "\"!2\""},
    {"ResumeStandsAlone", "E!", "", 0, "\"E!\""},
    {"UnknownKey", "R X", "", 0, "\"X\""},
    {"MarkWithoutKeys", "R ~", "", 0, "\"~\""},
    {"MarkAfterKeys", "R~", "", 0, "\"R~\""},
    {"ControlBytesInATokenAreShownEscaped", "R\x01", "", 0, "\"R\\x01\""},
    {"LongGarbageIsQuotedInPart", std::string(100, 'Z'), "", 0, "\"" + std::string(40, 'Z') + "...\""},
    {"CountPastTheLimit", "R1000000001", "", 0, "\"R1000000001\""},
    {"ScriptPastTheLimit", "R1000000000 R", "", 0, "longer than 1000000000 ticks"},
};

void PrintTo(const ParseCase& test, std::ostream* out) { *out << test.Name; }

class KeyScriptParse : public testing::TestWithParam<ParseCase> {};

TEST_P(KeyScriptParse, ReadsTheScriptOrSaysWhatIsWrong) {
  const ParseCase& test = GetParam();
  std::string error;
  const auto script = ParseKeyScript(test.Text, error);
  if (test.Formatted.empty()) {
    ASSERT_FALSE(script) << FormatKeyScript(*script);
    EXPECT_NE(error.find(test.ErrorPart), std::string::npos) << error;
    return;
  }
  ASSERT_TRUE(script) << error;
  EXPECT_EQ(FormatKeyScript(*script), test.Formatted);
  EXPECT_EQ(script->Length(), test.Length);
}

INSTANTIATE_TEST_SUITE_P(Scripts, KeyScriptParse, testing::ValuesIn(ParseCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// A replay's header names the level it was recorded on; it is played only on that
// level, a file wherever it lies now.
struct HeaderCase {
  const char* Name;
  LevelSource Recorded;
  LevelSource Played;
  bool Same;
};

const HeaderCase HeaderCases[] = {
    {"SameBuiltInLevel", LevelSource::BuiltinLevel(3), LevelSource::BuiltinLevel(3), true},
    {"OtherBuiltInLevel", LevelSource::BuiltinLevel(3), LevelSource::BuiltinLevel(4), false},
    {"FileMovedElsewhere", LevelSource::File("/home/me/levels/cave.glv"), LevelSource::File("/tmp/cave.glv"), true},
    {"FileOfAnotherName", LevelSource::File("/home/me/cave.glv"), LevelSource::File("/home/me/mine.glv"), false},
    {"FileAgainstBuiltInLevel", LevelSource::File("/home/me/cave.glv"), LevelSource::BuiltinLevel(1), false},
    {"LineEndInAFileNameStaysInTheHeader", LevelSource::File("/tmp/a\nb.glv"), LevelSource::File("/tmp/a\nb.glv"), true},
};

void PrintTo(const HeaderCase& test, std::ostream* out) { *out << test.Name; }

class ReplayHeaderLine : public testing::TestWithParam<HeaderCase> {};

TEST_P(ReplayHeaderLine, NamesTheLevelItWasRecordedOn) {
  const HeaderCase& test = GetParam();
  // After a plain comment, as a replay saved with a note at its top has it.
  const std::string text = "# my best\r\n" + ReplayHeader(test.Recorded) + "R4\n";
  std::string error;
  ASSERT_TRUE(ParseKeyScript(text, error)) << error;
  const auto named = ReplayLevel(text);
  ASSERT_TRUE(named) << text;
  EXPECT_EQ(IsSameLevel(*named, test.Played), test.Same) << text;
}

INSTANTIATE_TEST_SUITE_P(Headers, ReplayHeaderLine, testing::ValuesIn(HeaderCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(ReplayHeaderLine, PlainScriptsNameNoLevel) {
  EXPECT_FALSE(ReplayLevel("# level 2: level-complete in 8 ticks\nR4 # replay level 3, not at a line's start"));
}

}  // namespace
}  // namespace gemrush
