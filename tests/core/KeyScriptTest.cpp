#include "play/KeyScript.h"

#include <gtest/gtest.h>

#include <limits>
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
    {"RepeatedKeysCountOnce", "RRL3", "LR3\n", 3, ""},
    {"LettersInAnyOrderAreTheSameControls", "UR RU2", "UR3\n", 3, ""},
    {"EqualTokensInARowMerge", "R R2 . .3 R", "R3\n.4\nR\n", 8, ""},
    {"EqualReadsInARowMerge", "~R ~R5 R ~R", "~R6\nR\n~R\n", 1, ""},
    {"TicksAndReadsNeverMerge", "R ~R R", "R\n~R\nR\n", 2, ""},
    {"ResumesNeverMerge", "E ! !", "E\n!\n!\n", 1, ""},
    {"NoTicksHoldNothing", "R0 ~L0 .", ".\n", 1, ""},
    {"CommentEndsAtLineFeed", "R # L\nD", "R\nD\n", 2, ""},
    {"CommentEndsAtCarriageReturn", "# saved with CR line ends\rR4\r# more\r.", "R4\n.\n", 5, ""},
    {"CommentEndsAtCrLf", "# header\r\nL2\r\n", "L2\n", 2, ""},
    {"CommentRightAfterAToken", "R2#x\rL", "R2\nL\n", 3, ""},
    {"ReadsBetweenTicksTakeNoTick", "~R R3 ~.2 ~UL", "~R\nR3\n~.2\n~LU\n", 3, ""},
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

// A run's count has a limit of its own, past which a run goes on in the next: a
// session recorded for long enough does not wrap its count round.
TEST(KeyScriptAppend, ARunFullUpGoesOnInANewRun) {
  constexpr std::uint32_t Full = std::numeric_limits<std::uint32_t>::max();
  KeyScript script;
  script.Append({{Control::Right}, RunKind::Tick, Full - 1});
  script.Append({{Control::Right}, RunKind::Tick, 1});
  script.Append({{Control::Right}, RunKind::Tick, 2});
  ASSERT_EQ(script.Runs.size(), 2u);
  EXPECT_EQ(script.Runs[0].Count, Full);
  EXPECT_EQ(script.Runs[1].Count, 2u);
  EXPECT_EQ(script.Length(), std::int64_t{Full} + 2);
}

// A run is a few bytes: a recorded session or a 4 MiB script of short tokens stays
// small in memory.
static_assert(sizeof(KeyRun) <= 8);

}  // namespace
}  // namespace gemrush
