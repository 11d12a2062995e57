/*
 * Tests that a record of a run is kept only when replaying its script on the level proves
 * completion at the claimed tick. Also tests that a record survives its text form, that a book
 * keeps the fewest ticks and passes over files it cannot use, and that tick counts read as times.
 * RunRight makes the base record from a headless game, and each test changes copies of it or the
 * level file on disk.
 */
#include "play/Record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>

#include "play/GameTexts.h"
#include "play/HeadlessGame.h"
#include "play/RecordBook.h"
#include "support/ControlLetters.h"
#include "support/TempFolder.h"

namespace gemrush {
namespace {

constexpr std::string_view Corridor = "#######\r\n#R  d #\r\n#######\r\n";

// A run of `source` with Right held until the level is complete, recorded as the
// window records it.
Record RunRight(const LevelSource& source) {
  HeadlessGame game;
  EXPECT_TRUE(game.Load(source));
  Record run;
  std::string error;
  run.Level = *LevelOfSource(source, error);
  run.Date = "2026-12-17";
  run.LevelPath = source.IsBuiltin() ? "" : source.Path();
  while (game.Tick(ControlsOfLetters("R")) == RunOutcome::Running) run.Script.Append({ControlsOfLetters("R")});
  run.Script.Append({ControlsOfLetters("R")});
  EXPECT_EQ(game.Outcome(), RunOutcome::LevelComplete);
  run.Ticks = game.TicksRun();
  return run;
}

TEST(Record, IsKeptOnlyWhenItsReplayCompletesTheLevelAtTheTickItClaims) {
  TempFolder folder;
  const std::string path = folder.Write("corridor.glv", Corridor);
  const LevelSource source = LevelSource::File(path);
  const Record run = RunRight(source);
  ASSERT_GT(run.Ticks, 0);

  struct Case {
    const char* Name;
    std::function<void(Record&)> Change;
    std::string_view Bytes;  // the level file when the replay is played back
    bool Holds;
  };
  const Case cases[] = {
      {"a true replay", [](Record&) {}, Corridor, true},
      {"a replay one tick short", [](Record& record) { --record.Script.Runs.back().Count; }, Corridor, false},
      {"a claim of a tick more", [](Record& record) { ++record.Ticks; }, Corridor, false},
      {"a replay of another level", [](Record& record) { record.Level = NumberedLevel{1}; }, Corridor, false},
      {"an edited level file", [](Record&) {}, "#######\r\n#R  dd#\r\n#######\r\n", false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Name);
    // Each case writes its own bytes before proving, so no result depends on what an earlier case
    // left in the file.
    folder.Write("corridor.glv", test.Bytes);
    Record claimed = run;
    test.Change(claimed);
    std::string why;
    EXPECT_EQ(ProvesItself(claimed, source, why), test.Holds) << why;
    // The book is built afresh and never loaded, so All() holds only what this case's Offer kept:
    // one record when the replay holds, none otherwise.
    RecordBook book(folder.Join("records"));
    EXPECT_EQ(book.Offer(claimed, source, why).NewRecord, test.Holds);
    EXPECT_EQ(book.All().size(), test.Holds ? 1u : 0u);
  }
}

TEST(Record, FileReadsBackAsWrittenAndPlaysAsAKeyFile) {
  TempFolder folder;
  const Record run = RunRight(LevelSource::File(folder.Write("corridor.glv", Corridor)));
  std::string error;
  const auto read = ParseRecord(RecordText(run), error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(*read, run);
  // The text opens with a header naming the level file and its digest, and further on has a record
  // line with the date and the path it was played from.
  EXPECT_TRUE(RecordText(run).starts_with("# Gemrush keys of file \"corridor.glv\" sha256 "));
  EXPECT_NE(RecordText(run).find("\n# Gemrush record of 2026-12-17, played from \"" + folder.Join("corridor.glv") +
                                 "\"\n"),
            std::string::npos);
}

TEST(RecordBook, KeepsTheFewestTicksAndPassesOverDamagedFiles) {
  TempFolder folder;
  const LevelSource source = LevelSource::File(folder.Write("corridor.glv", Corridor));
  const Record fast = RunRight(source);
  Record slow = fast;
  // Seven ticks with nothing held, before the same runs, make a slower record of the same level
  // that still proves itself.
  slow.Script.Runs.insert(slow.Script.Runs.begin(), KeyRun{ControlSet{}, RunKind::Tick, 7});
  slow.Ticks += 7;

  const std::string records = folder.Join("records");
  RecordBook book(records);
  std::string error;
  RecordVerdict verdict = book.Offer(slow, source, error);
  EXPECT_TRUE(verdict.Proved && verdict.NewRecord);
  verdict = book.Offer(fast, source, error);
  EXPECT_TRUE(verdict.NewRecord);
  verdict = book.Offer(slow, source, error);
  EXPECT_TRUE(verdict.Proved);
  EXPECT_FALSE(verdict.NewRecord);
  // The third offer is proved but loses to the faster one already kept, which Best reports.
  ASSERT_TRUE(verdict.Best);
  EXPECT_EQ(verdict.Best->Ticks, fast.Ticks);

  // Read afresh, beside a damaged file and a record under another level's name.
  folder.Write("records/level4.keys", "# Gemrush keys of level 4: level-complete after 12 ticks\r\nR #\x01\r\n");
  folder.Write("records/level5.keys", RecordText(fast));
  folder.Write("records/notes.txt", "not a record");
  RecordBook again(records);
  std::ostringstream complaints;
  // Load finds what the earlier Offer saved, so the one record is the fast one. Each .keys file
  // passed over adds one complaint line and the .txt file adds none, hence two.
  again.Load(complaints);
  ASSERT_EQ(again.All().size(), 1u);
  EXPECT_EQ(again.All().front(), fast);
  EXPECT_NE(again.Find(fast.Level), nullptr);
  const std::string said = complaints.str();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 2) << said;
  EXPECT_NE(said.find("level4.keys passed over"), std::string::npos) << said;
  EXPECT_NE(said.find("level5.keys passed over: it is named for another level"), std::string::npos) << said;
}

TEST(RecordTexts, TellTicksAndMinutesAtNormalSpeed) {
  // At 20 ticks a second, 1343 ticks are 67.15 seconds, shown as 1:07.15. Minutes grow past 59
  // with no hours, so 1,234,567 ticks give 1028:48.35.
  EXPECT_EQ(NewRecordText(1343), "New record: 1,343 ticks, 1:07.15");
  EXPECT_EQ(KeptRecordText(1168), "Record: 1,168 ticks, 0:58.40");
  EXPECT_EQ(RunTimeText(7), "7 ticks, 0:00.35");
  EXPECT_EQ(RunTimeText(1'234'567), "1,234,567 ticks, 1028:48.35");
}

}  // namespace
}  // namespace gemrush
