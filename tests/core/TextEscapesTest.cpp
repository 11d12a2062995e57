#include "play/TextEscapes.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace gemrush {
namespace {

using namespace std::string_view_literals;

// Serves as the input and as both expected outputs, since valid UTF-8 must come back untouched.
constexpr std::string_view Utf8Sample = "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x92\x8e";

struct EscapeCase {
  const char* Name;
  std::string_view Text;
  std::string_view Line;  // as OneLine writes it
  std::string_view Json;  // as JsonString writes it, without the quotes
};

// The rows for overlong, surrogate, out-of-range and truncated sequences escape every byte
// separately. An ASCII byte that cuts a sequence short stays itself.
const EscapeCase EscapeCases[] = {
    {"PlainTextPasses", "levels/jumpgates.glv", "levels/jumpgates.glv", "levels/jumpgates.glv"},
    {"QuotesAndBackslashesOnlyMatterToJson", R"(a"b\c)", R"(a"b\c)", R"(a\"b\\c)"},
    {"LineEndsTabsAndNul", "a\nb\rc\td\0e"sv, R"(a\nb\rc\td\0e)", R"(a\u000ab\u000dc\u0009d\u0000e)"},
    {"EscapeAndDelete", "\x1b[2J\x7f", R"(\x1b[2J\x7f)", R"(\u001b[2J\u007f)"},
    // e acute, the euro sign and a gem stone: two, three and four bytes.
    {"Utf8OfEveryLengthPasses", Utf8Sample, Utf8Sample, Utf8Sample},
    {"C1ControlIsAControl", "a\xc2\x85z", R"(a\u0085z)", R"(a\u0085z)"},
    // The line and paragraph separators, and bidirectional controls that would show a
    // name backwards.
    {"LineAndParagraphSeparators",
     "a\xe2\x80\xa8"
     "b\xe2\x80\xa9"
     "c",
     R"(a\u2028b\u2029c)", R"(a\u2028b\u2029c)"},
    {"BidirectionalControls",
     "\xe2\x80\xae"
     "cod.exe\xe2\x81\xa6\xd8\x9c\xe2\x80\x8f",
     R"(\u202ecod.exe\u2066\u061c\u200f)", R"(\u202ecod.exe\u2066\u061c\u200f)"},
    {"LoneLatin1Byte", "caf\xe9", R"(caf\xe9)", R"(caf\u00e9)"},
    {"StrayContinuationByte", "\x80", R"(\x80)", R"(\u0080)"},
    {"OverlongSlash", "\xc0\xaf", R"(\xc0\xaf)", R"(\u00c0\u00af)"},
    {"OverlongThreeBytes", "\xe0\x80\xaf", R"(\xe0\x80\xaf)", R"(\u00e0\u0080\u00af)"},
    {"Surrogate", "\xed\xa0\x80", R"(\xed\xa0\x80)", R"(\u00ed\u00a0\u0080)"},
    {"PastTheLastCodePoint", "\xf4\x90\x80\x80", R"(\xf4\x90\x80\x80)", R"(\u00f4\u0090\u0080\u0080)"},
    {"CutShortAtTheEnd", "ok\xe2\x82", R"(ok\xe2\x82)", R"(ok\u00e2\u0082)"},
    {"CutShortByAnAsciiByte", "\xe2\x82z", R"(\xe2\x82z)", R"(\u00e2\u0082z)"},
};

// Makes gtest name a failing case by its Name instead of dumping the struct's bytes.
void PrintTo(const EscapeCase& test, std::ostream* out) { *out << test.Name; }

class Escapes : public testing::TestWithParam<EscapeCase> {};

TEST_P(Escapes, KeepUtf8AndEscapeTheRest) {
  const EscapeCase& test = GetParam();
  EXPECT_EQ(OneLine(test.Text), test.Line);
  EXPECT_EQ(JsonString(test.Text), "\"" + std::string(test.Json) + "\"");
}

// The Name of each case becomes the test's name, so names must be unique and valid as identifiers.
INSTANTIATE_TEST_SUITE_P(Texts, Escapes, testing::ValuesIn(EscapeCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace gemrush
