#include <gtest/gtest.h>

#include <QObject>

#include "ui/CuePlayer.h"

using namespace gemrush;

namespace {

TEST(CuePlayer, EachNewCueTakesOverFromTheOnePlaying) {
  QObject owner;
  CuePlayer cues(&owner);
  EXPECT_FALSE(cues.LastStarted().has_value());
  cues.Play(Cue::Rock);
  cues.Play(Cue::Die);
  EXPECT_EQ(cues.LastStarted(), Cue::Die);
  cues.Play(Cue::Die);
  EXPECT_EQ(cues.LastStarted(), Cue::Die);
}

TEST(CuePlayer, SoundOffStartsNothingAndOnAgainPlays) {
  QObject owner;
  CuePlayer cues(&owner);
  cues.Play(Cue::End);
  cues.SetSoundOn(false);
  cues.Play(Cue::Diamond);
  EXPECT_EQ(cues.LastStarted(), Cue::End);
  cues.SetSoundOn(true);
  cues.Play(Cue::Diamond);
  EXPECT_EQ(cues.LastStarted(), Cue::Diamond);
}

}  // namespace
