// The recorder of play in the window: equal keys merge into one run, a tick's keys
// and a read's never do, and an attempt resumed after a death goes on the session
// begun when the level was laid, after a resume mark.
#include "play/ReplayRecorder.h"

#include <gtest/gtest.h>

#include "play/KeyScript.h"
#include "sim/Controls.h"

namespace gemrush {
namespace {

KeySnapshot Held(std::string_view keys) {
  KeySnapshot snapshot{};
  HoldKeys(keys, snapshot);
  return snapshot;
}

World LevelTwo() {
  World world;
  world.CurrentLevel = 2;
  return world;
}

TEST(ReplayRecorder, MergesEqualKeysOfTheSameKindIntoOneRun) {
  ReplayRecorder recorder;
  recorder.Begin(LevelTwo());
  recorder.Resume();  // the window resumes the level it has just laid: no mark
  recorder.RecordRead(Held("R"));
  recorder.RecordRead(Held("R"));
  recorder.RecordTick(Held("R"));
  recorder.RecordTick(Held("RU"));
  recorder.RecordTick(Held("UR"));
  KeySnapshot secondKeys{};
  secondKeys[KeyZ] = KeyDownBit;  // Left's other key
  recorder.RecordTick(secondKeys);
  recorder.RecordTick(Held(""));
  recorder.RecordRead(Held(""));
  recorder.End();
  recorder.RecordTick(Held("E"));  // after the attempt: not part of it

  ASSERT_TRUE(recorder.HasReplay());
  EXPECT_EQ(recorder.Text(), "# replay level 2\n~R2\nR\nUR2\nL\n.\n~.\n");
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
  EXPECT_EQ(recorder.Text(), "# replay level 2\nR\nE\n!\nR\n!\n~L\n");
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
