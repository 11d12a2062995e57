// The recorder of play in the window: equal controls merge into one run, a tick's and
// a read's never do, an attempt resumed after a death goes on the session begun when
// the level was laid, after a resume mark, and the header tells how the session ends
// when played back.
#include "play/ReplayRecorder.h"

#include <gtest/gtest.h>

#include "play/HeadlessGame.h"
#include "support/ControlLetters.h"
#include "support/TempLevelFile.h"
#include "world/Sha256.h"

namespace gemrush {
namespace {

ControlSet Held(std::string_view letters) { return ControlsOfLetters(letters); }

World LevelTwo() {
  HeadlessGame game;
  EXPECT_TRUE(game.Load(LevelSource::BuiltinLevel(2)));
  return game.State();
}

TEST(ReplayRecorder, MergesEqualControlsOfTheSameKindIntoOneRun) {
  ReplayRecorder recorder;
  recorder.Begin(LevelTwo());
  recorder.Resume();  // the window resumes the level it has just laid: no mark
  recorder.RecordRead(Held("R"));
  recorder.RecordRead(Held("R"));
  recorder.RecordTick(Held("R"));
  recorder.RecordTick(Held("RU"));
  recorder.RecordTick(Held("UR"));
  recorder.RecordTick(Held("L"));
  recorder.RecordTick(Held(""));
  recorder.RecordReads(Held(""), 3);
  recorder.RecordRead(Held(""));
  recorder.End();
  recorder.RecordTick(Held("E"));  // after the attempt: not part of it

  ASSERT_TRUE(recorder.HasReplay());
  EXPECT_EQ(recorder.Text(), "# Gemrush keys of level 2: running after 5 ticks\n~R2 R UR2 L\n. ~.4\n");
}

TEST(ReplayRecorder, AnAttemptResumedAfterADeathGoesOnTheSessionAfterAMark) {
  ReplayRecorder recorder;
  recorder.Begin(LevelTwo());
  recorder.RecordTick(Held("R"));
  recorder.RecordTick(Held("E"));
  recorder.End();
  recorder.RecordTick(Held("E"));  // between the death and Resume: not part of it
  recorder.Resume();
  recorder.Resume();  // resumed once: one mark
  recorder.RecordTick(Held("R"));
  recorder.End();
  recorder.Resume();
  recorder.RecordRead(Held("L"));
  EXPECT_TRUE(recorder.IsRecording());
  ASSERT_TRUE(recorder.HasReplay());
  EXPECT_EQ(recorder.Text(), "# Gemrush keys of level 2: running after 3 ticks\nR E\n!\nR\n!\n~L\n");
}

// The header tells what --run reports of the session: the death that ends it.
TEST(ReplayRecorder, TheHeaderTellsHowTheSessionEnds) {
  ReplayRecorder recorder;
  recorder.Begin(LevelTwo());
  recorder.RecordTick(Held("R"));
  recorder.RecordTick(Held("E"));
  recorder.End();
  EXPECT_EQ(recorder.Text(), "# Gemrush keys of level 2: died after 2 ticks\nR E\n");
}

// A level file is named by its name and the digest of its bytes as they were laid.
TEST(ReplayRecorder, ALevelFileIsNamedByItsBytes) {
  const std::string bytes = "#####\r\n#R d#\r\n#####\r\n";
  const TempLevelFile level(bytes);
  HeadlessGame game;
  ASSERT_TRUE(game.Load(LevelSource::File(level.Path())));
  ReplayRecorder recorder;
  recorder.Begin(game.State());
  for (int tick = 0; tick < 4; ++tick) recorder.RecordTick(Held("R"));
  const std::string name = level.Path().substr(level.Path().rfind('/') + 1);
  EXPECT_EQ(recorder.Text(),
            "# Gemrush keys of file \"" + name + "\" sha256 " + LevelDigest(bytes) + ": running after 4 ticks\nR4\n");
}

TEST(ReplayRecorder, NothingIsRecordedOrResumedBeforeALevelIsLaid) {
  ReplayRecorder recorder;
  recorder.Resume();
  recorder.RecordTick(Held("R"));
  EXPECT_FALSE(recorder.IsRecording());
  EXPECT_FALSE(recorder.HasReplay());
}

}  // namespace
}  // namespace gemrush
