#include <gtest/gtest.h>

#include <QObject>
#include <QSoundEffect>
#include <QUrl>

#include "play/GameTexts.h"
#include "ui/CuePlayer.h"
#include "ui/Resources.h"

using namespace gemrush;

namespace {

// Each test runs with an audio output and without one: the cue started last is the
// same either way, heard or not.
const bool AudioOutputs[] = {false, true};

TEST(CuePlayer, MakesOnePlayerPerCueOnlyWithAnAudioOutput) {
  for (bool output : AudioOutputs) {
    SCOPED_TRACE(output ? "output" : "no output");
    QObject owner;
    const CuePlayer cues(&owner, output);
    EXPECT_EQ(cues.IsAudible(), output);
    const QList<QSoundEffect*> players = owner.findChildren<QSoundEffect*>();
    ASSERT_EQ(players.size(), output ? CueCount : 0);
    for (int index = 0; index < players.size(); ++index) {
      EXPECT_EQ(players[index]->source(), QUrl(QStringLiteral("qrc") + CueResource(CueSoundNames[index])));
    }
  }
}

TEST(CuePlayer, EachNewCueTakesOverFromTheOnePlaying) {
  for (bool output : AudioOutputs) {
    SCOPED_TRACE(output ? "output" : "no output");
    QObject owner;
    CuePlayer cues(&owner, output);
    EXPECT_FALSE(cues.LastStarted().has_value());
    cues.Play(Cue::Rock);
    cues.Play(Cue::Die);
    EXPECT_EQ(cues.LastStarted(), Cue::Die);
    cues.Play(Cue::Die);
    EXPECT_EQ(cues.LastStarted(), Cue::Die);
  }
}

TEST(CuePlayer, SoundOffStartsNothingAndOnAgainPlays) {
  for (bool output : AudioOutputs) {
    SCOPED_TRACE(output ? "output" : "no output");
    QObject owner;
    CuePlayer cues(&owner, output);
    cues.Play(Cue::End);
    cues.SetSoundOn(false);
    cues.Play(Cue::Diamond);
    EXPECT_EQ(cues.LastStarted(), Cue::End);
    cues.SetSoundOn(true);
    cues.Play(Cue::Diamond);
    EXPECT_EQ(cues.LastStarted(), Cue::Diamond);
  }
}

}  // namespace
