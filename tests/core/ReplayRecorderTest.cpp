// The recorder of attempts played in the window: equal keys merge into one run, a
// tick's keys and a read's never do, and an attempt resumed after a death is no
// replay of the laid level.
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
  recorder.Begin(LevelTwo(), true);
  recorder.Resume(LevelTwo());  // the window resumes the level it has just laid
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

TEST(ReplayRecorder, AnAttemptResumedAfterADeathIsNoReplayOfTheLaidLevel) {
  ReplayRecorder recorder;
  recorder.Begin(LevelTwo(), true);
  recorder.RecordTick(Held("E"));
  recorder.End();
  recorder.Resume(LevelTwo());
  recorder.RecordTick(Held("R"));
  EXPECT_TRUE(recorder.IsRecording());
  EXPECT_FALSE(recorder.HasReplay());
  EXPECT_EQ(FormatKeyScript(recorder.Script()), "R\n");
}

}  // namespace
}  // namespace gemrush
