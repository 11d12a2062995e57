// Key files: the header line that names the level the keys are for and how they end,
// and the one way a key file is opened for the level in play.
#include "play/KeyFile.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/TempLevelFile.h"
#include "world/Sha256.h"

namespace gemrush {
namespace {

using namespace std::string_literals;

// The digest of "cave" bytes that no test needs to lay.
const std::string CaveDigest = LevelDigest("#####\r\n#R d#\r\n#####\r\n");
const std::string OtherDigest = LevelDigest("######\r\n#R  d#\r\n######\r\n");

std::string Upper(std::string text) {
  for (char& letter : text) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  return text;
}

struct HeaderCase {
  const char* Name;
  std::string Text;
  // What the first line says; nothing when it names no level.
  std::optional<KeyFileHeader> Header;
  // When the line is refused: a part of the error.
  std::string ErrorPart = {};
};

void PrintTo(const HeaderCase& test, std::ostream* out) { *out << test.Name; }

// clang-format off: one row a case
const HeaderCase HeaderCases[] = {
    // The two forms, as the game writes them.
    {"BuiltInLevel", "# Gemrush keys of level 3: level-complete after 3040 ticks\nR\n",
     KeyFileHeader{NumberedLevel{3}, RunOutcome::LevelComplete, 3040}},
    {"LevelFile", "# Gemrush keys of file \"cave.glv\" sha256 " + CaveDigest + ": died after 120 ticks\r\nE\r\n",
     KeyFileHeader{LevelFile{"cave.glv", CaveDigest}, RunOutcome::Died, 120}},
    {"OneTick", "# Gemrush keys of level 1: running after 1 tick\n.",
     KeyFileHeader{NumberedLevel{1}, RunOutcome::Running, 1}},
    {"NotReady", "# Gemrush keys of level 1: not-ready after 0 ticks\n",
     KeyFileHeader{NumberedLevel{1}, RunOutcome::NotReady, 0}},

    // As a person may have edited it.
    {"NoBlankAfterTheMark", "#Gemrush keys of level 2: running after 4 ticks\nR4",
     KeyFileHeader{NumberedLevel{2}, RunOutcome::Running, 4}},
    {"BlanksAround", " \t#  Gemrush keys of level 2: died after 2 ticks \t\r\nR E",
     KeyFileHeader{NumberedLevel{2}, RunOutcome::Died, 2}},
    {"ByteOrderMark", "\xEF\xBB\xBF# Gemrush keys of level 2: running after 4 ticks\nR4",
     KeyFileHeader{NumberedLevel{2}, RunOutcome::Running, 4}},
    {"BlankLinesBefore", "\r\n \t\n# Gemrush keys of level 2: running after 4 ticks\nR4",
     KeyFileHeader{NumberedLevel{2}, RunOutcome::Running, 4}},
    {"UpperCaseDigest", "# Gemrush keys of file \"cave.glv\" sha256 " + Upper(CaveDigest) + ": running after 4 ticks",
     KeyFileHeader{LevelFile{"cave.glv", CaveDigest}, RunOutcome::Running, 4}},
    // The name is what lies between the fixed parts, whatever it holds.
    {"NameWithQuotesAndColons",
     "# Gemrush keys of file \"a\": \"b.glv\" sha256 " + CaveDigest + ": running after 4 ticks",
     KeyFileHeader{LevelFile{"a\": \"b.glv", CaveDigest}, RunOutcome::Running, 4}},

    // No header: a plain key script names no level.
    {"PlainScript", "R4 .\n", std::nullopt},
    {"PlainComment", "# two steps right\nR4", std::nullopt},
    {"HeaderOnlyOnTheFirstLine", "# my best\n# Gemrush keys of level 2: running after 4 ticks\nR4", std::nullopt},
    {"NothingAtAll", "", std::nullopt},
    {"OnlyBlanks", " \r\n\t", std::nullopt},

    // A line meant for a header that is not understood.
    {"OldReplayOfALevel", "# replay level 2\nR4", std::nullopt, "\"# replay level 2\" is no key file header"},
    {"OldReplayOfAFile", "# replay file cave.glv\r\nR4", std::nullopt,
     "\"# replay file cave.glv\" is no key file header"},
    {"OldSolverLine", "# level 2: level-complete in 8 ticks\nE", std::nullopt,
     "'# Gemrush keys of level N: OUTCOME after T ticks'"},
    {"AnyOtherGemrushLine", "# gemrush replay, version 2\nE", std::nullopt, "\"# gemrush replay, version 2\""},
    {"WordsInAnotherCase", "# GEMRUSH KEYS OF LEVEL 2: running after 4 ticks", std::nullopt, "is no key file header"},
    {"UnknownOutcome", "# Gemrush keys of level 2: won after 8 ticks", std::nullopt,
     "OUTCOME: running, died, level-complete or not-ready"},
    {"NoEnding", "# Gemrush keys of level 2", std::nullopt, "is no key file header"},
    {"NoTickCount", "# Gemrush keys of level 2: died after ticks", std::nullopt, "is no key file header"},
    {"ShortDigest", "# Gemrush keys of file \"cave.glv\" sha256 abc123: died after 8 ticks", std::nullopt,
     "is no key file header"},
    {"DigestNotHex", "# Gemrush keys of file \"cave.glv\" sha256 " + std::string(64, 'g') + ": died after 8 ticks",
     std::nullopt, "is no key file header"},
    {"LevelOfNoGame", "# Gemrush keys of level 9: running after 1 tick", std::nullopt,
     "names no level of the game: its levels are 1 to 8"},
    {"LevelZero", "# Gemrush keys of level 0: running after 1 tick", std::nullopt, "names no level of the game"},
    {"HugeLevelNumber", "# Gemrush keys of level 99999999999999999999: running after 1 tick", std::nullopt,
     "is no key file header"},
    {"LongLineIsQuotedInPart", "# Gemrush " + std::string(200, 'x'), std::nullopt,
     "\"# Gemrush " + std::string(90, 'x') + "...\""},
};
// clang-format on

class KeyFileHeaderReading : public testing::TestWithParam<HeaderCase> {};

TEST_P(KeyFileHeaderReading, NamesTheLevelOrSaysWhatIsWrong) {
  const HeaderCase& test = GetParam();
  const HeaderReading reading = ReadKeyFileHeader(test.Text);
  if (!test.ErrorPart.empty()) {
    EXPECT_FALSE(reading.Header);
    EXPECT_NE(reading.Error.find(test.ErrorPart), std::string::npos) << reading.Error;
    return;
  }
  EXPECT_EQ(reading.Error, "");
  ASSERT_EQ(reading.Header.has_value(), test.Header.has_value());
  if (test.Header) {
    EXPECT_EQ(*reading.Header, *test.Header) << KeyFileHeaderLine(*reading.Header);
  }
}

INSTANTIATE_TEST_SUITE_P(Headers, KeyFileHeaderReading, testing::ValuesIn(HeaderCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// What the game writes, it reads back as it was: the header and the keys.
TEST(KeyFileText, ReadsBackAsWritten) {
  const KeyFileHeader headers[] = {
      {NumberedLevel{8}, RunOutcome::LevelComplete, 2258},
      {LevelFileOf("/home/me/levels/cave.glv", CaveDigest), RunOutcome::Died, 1},
      // A line end in a name is escaped, so the header stays one line.
      {LevelFileOf("/tmp/a\nb\x01.glv", CaveDigest), RunOutcome::Running, 0},
  };
  std::string error;
  const auto script = ParseKeyScript("~R2 R . UR3 E ! L", error);
  ASSERT_TRUE(script) << error;
  for (const KeyFileHeader& header : headers) {
    const std::string text = KeyFileText(header, *script);
    SCOPED_TRACE(text);
    const auto keys = ReadKeyFile(text, header.Level, error);
    ASSERT_TRUE(keys) << error;
    ASSERT_TRUE(keys->Header);
    EXPECT_EQ(*keys->Header, header);
    EXPECT_EQ(keys->Script.Runs, script->Runs);
  }
}

TEST(KeyFileText, WritesTheFormAPersonReads) {
  EXPECT_EQ(KeyFileHeaderLine({NumberedLevel{3}, RunOutcome::LevelComplete, 3040}),
            "# Gemrush keys of level 3: level-complete after 3040 ticks\n");
  EXPECT_EQ(KeyFileHeaderLine({LevelFileOf("/home/me/cave.glv", CaveDigest), RunOutcome::Died, 1}),
            "# Gemrush keys of file \"cave.glv\" sha256 " + CaveDigest + ": died after 1 tick\n");
  EXPECT_EQ(KeyFileHeaderLine({LevelFileOf("a\nb.glv", CaveDigest), RunOutcome::Running, 7}),
            "# Gemrush keys of file \"a\\nb.glv\" sha256 " + CaveDigest + ": running after 7 ticks\n");
}

// Opening keys for the level in play: the level they name must be that level.
struct OpenCase {
  const char* Name;
  std::string Text;
  KeyFileLevel InPlay;
  // The keys read, in their own format; empty when they are refused.
  std::string Formatted;
  // When refused: a part of the error.
  std::string ErrorPart = {};
};

void PrintTo(const OpenCase& test, std::ostream* out) { *out << test.Name; }

const std::string CaveHeader = "# Gemrush keys of file \"cave.glv\" sha256 " + CaveDigest + ": running after 4 ticks\n";

// clang-format off: one row a case
const OpenCase OpenCases[] = {
    {"SameBuiltInLevel", "# Gemrush keys of level 3: running after 4 ticks\nR4\n", NumberedLevel{3}, "R4\n"},
    {"OtherBuiltInLevel", "# Gemrush keys of level 3: running after 4 ticks\nR4\n", NumberedLevel{4}, "",
     "the keys are for level 3, not for level 4, the level in play"},
    {"FileMovedElsewhere", CaveHeader + "R4", LevelFileOf("/tmp/elsewhere/cave.glv", CaveDigest), "R4\n"},
    {"FileChangedSince", CaveHeader + "R4", LevelFileOf("/home/me/cave.glv", OtherDigest), "",
     "the keys are for file \"cave.glv\" sha256 " + CaveDigest + ", not for file \"cave.glv\" sha256 " + OtherDigest +
         ", the level in play (the file has been changed since)"},
    {"FileRenamed", CaveHeader + "R4", LevelFileOf("/home/me/mine.glv", CaveDigest), "",
     "not for file \"mine.glv\" sha256 " + CaveDigest + ", the level in play"},
    {"FileOnABuiltInLevel", CaveHeader + "R4", NumberedLevel{1}, "", "not for level 1, the level in play"},
    {"BuiltInLevelOnAFile", "# Gemrush keys of level 1: died after 1 tick\nE", LevelFileOf("cave.glv", CaveDigest), "",
     "the keys are for level 1, not for file \"cave.glv\""},
    {"PlainScriptOnAnyLevel", "R4 .", NumberedLevel{5}, "R4\n.\n"},
    {"ByteOrderMarkBeforeKeys", "\xEF\xBB\xBFR4 .", NumberedLevel{5}, "R4\n.\n"},
    {"ByteOrderMarkBeforeAHeader", "\xEF\xBB\xBF# Gemrush keys of level 5: running after 4 ticks\r\nR4",
     NumberedLevel{5}, "R4\n"},
    {"HeaderNotUnderstood", "# replay level 5\nR4", NumberedLevel{5}, "", "\"# replay level 5\" is no key file header"},
    {"BadTokenAfterAGoodHeader", "# Gemrush keys of level 5: running after 4 ticks\nR4 X", NumberedLevel{5}, "",
     "bad key script token \"X\""},
};
// clang-format on

class KeyFileOpening : public testing::TestWithParam<OpenCase> {};

TEST_P(KeyFileOpening, GivesTheKeysForTheLevelInPlayOrSaysWhyNot) {
  const OpenCase& test = GetParam();
  std::string error;
  const auto keys = ReadKeyFile(test.Text, test.InPlay, error);
  if (test.Formatted.empty()) {
    ASSERT_FALSE(keys) << FormatKeyScript(keys->Script);
    EXPECT_NE(error.find(test.ErrorPart), std::string::npos) << error;
    return;
  }
  ASSERT_TRUE(keys) << error;
  EXPECT_EQ(FormatKeyScript(keys->Script), test.Formatted);
}

INSTANTIATE_TEST_SUITE_P(Opening, KeyFileOpening, testing::ValuesIn(OpenCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The level in play: a built-in level by its number, a file by its name and bytes.
TEST(LevelOfSource, NamesAFileByItsNameAndItsBytesAsTheyAreNow) {
  const std::string bytes = "#####\r\n#R d#\r\n#####\r\n";
  const TempLevelFile file(bytes);
  std::string error;
  const auto level = LevelOfSource(LevelSource::File(file.Path()), error);
  ASSERT_TRUE(level) << error;
  EXPECT_EQ(*level, KeyFileLevel(LevelFileOf(file.Path(), LevelDigest(bytes))));
  EXPECT_EQ(LevelOfSource(LevelSource::BuiltinLevel(6), error), KeyFileLevel(NumberedLevel{6}));

  EXPECT_FALSE(LevelOfSource(LevelSource::File("/nonexistent/cave.glv"), error));
  EXPECT_EQ(error, "Cannot open \"/nonexistent/cave.glv\": No such file or directory");
}

}  // namespace
}  // namespace gemrush
