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
  // The script in its own format; empty when it is refused.
  std::string Formatted;
  std::int64_t Length = 0;
  // When refused: a part of the error.
  std::string ErrorPart;
};

const ParseCase ParseCases[] = {
    {"TokensAndCounts", "R4 . UR2 E", "R4\n.\nUR2 E\n", 8, ""},
    {"RepeatedKeysCountOnce", "RRL3", "LR3\n", 3, ""},
    {"LettersInAnyOrderAreTheSameControls", "UR RU2", "UR3\n", 3, ""},
    {"EqualTokensInARowMerge", "R R2 . .3 R", "R3 .\n.3\nR\n", 8, ""},
    {"EqualReadsInARowMerge", "~R ~R5 R ~R", "~R6 R ~R\n", 1, ""},
    {"TicksAndReadsNeverMerge", "R ~R R", "R ~R R\n", 2, ""},
    {"ResumesNeverMerge", "E ! !", "E\n!\n!\n", 1, ""},
    {"NoTicksHoldNothing", "R0 ~L0 .", ".\n", 1, ""},
    {"CommentEndsAtLineFeed", "R # L\nD", "R D\n", 2, ""},
    {"CommentEndsAtCarriageReturn", "# saved with CR line ends\rR4\r# more\r.", "R4\n.\n", 5, ""},
    {"CommentEndsAtCrLf", "# header\r\nL2\r\n", "L2\n", 2, ""},
    {"CommentRightAfterAToken", "R2#x\rL", "R2 L\n", 3, ""},
    {"ReadsBetweenTicksTakeNoTick", "~R R3 ~.2 ~UL", "~R R3 ~.2 ~LU\n", 3, ""},
    {"ResumesTakeNoTick", "R2 E ! ~L ! R", "R2 E\n!\n~L\n!\nR\n", 4, ""},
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

// How a script is written: one step a line, as the autoplayer plays it and as the
// window records a key held down; read back, the lines give the same runs.
struct LayoutCase {
  const char* Name;
  std::string Script;
  std::string Written;
};

// clang-format off: one row a case
const LayoutCase LayoutCases[] = {
    {"StepsOfTheAutoplayer", "R .3 L .3 D .3", "R .3\nL .3\nD .3\n"},
    {"AWaitAfterAStepHasALineOfItsOwn", "R .43 U .3", "R .3\n.40\nU .3\n"},
    {"AWaitAtTheStart", ".40 R .3", ".40\nR .3\n"},
    {"AKeyHeldDownIsAStepALine", "R10", "R4\nR4\nR2\n"},
    {"ReadsBetweenTicksStayBesideTheirTick", "R ~R2 R ~R2 R ~R2 R ~R2 R ~R2 .3", "R ~R2 R ~R2 R ~R2 R ~R2\nR ~R2 .3\n"},
    {"AWaitWithReads", "R .3 . ~.2 . ~.2", "R .3\n. ~.2 . ~.2\n"},
    {"AWaitWithReadsGoesOnAStepsTicksALine", ". ~.2 . ~.2 . ~.2 . ~.2 . ~.2 . ~R",
     ". ~.2 . ~.2 . ~.2 . ~.2\n. ~.2 . ~R\n"},
    {"ReadsBeforeTheFirstTick", "~R2 R .3", "~R2 R .3\n"},
    {"KeysChangedWithinAStep", "R D .2 L", "R D .2\nL\n"},
    {"AResumeStandsAlone", "R .3 E ! ~. R .3", "R .3\nE\n!\n~. R .3\n"},
    {"ALongWaitIsOneToken", "R .999999999", "R .3\n.999999996\n"},
    {"NothingAtAll", "", ""},
};
// clang-format on

void PrintTo(const LayoutCase& test, std::ostream* out) { *out << test.Name; }

class KeyScriptLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(KeyScriptLayout, WritesAStepALineAndReadsBackTheSameRuns) {
  const LayoutCase& test = GetParam();
  std::string error;
  const auto script = ParseKeyScript(test.Script, error);
  ASSERT_TRUE(script) << error;
  const std::string written = FormatKeyScript(*script);
  EXPECT_EQ(written, test.Written);
  const auto readBack = ParseKeyScript(written, error);
  ASSERT_TRUE(readBack) << error;
  EXPECT_EQ(readBack->Runs, script->Runs);
}

INSTANTIATE_TEST_SUITE_P(Scripts, KeyScriptLayout, testing::ValuesIn(LayoutCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// A run is a few bytes: a recorded session or a 4 MiB script of short tokens stays
// small in memory.
static_assert(sizeof(KeyRun) <= 8);

}  // namespace
}  // namespace gemrush
