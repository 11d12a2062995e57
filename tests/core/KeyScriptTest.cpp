#include "play/KeyScript.h"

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
    {"UnknownKey", "R X", "", 0, "\"X\""},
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

}  // namespace
}  // namespace gemrush
