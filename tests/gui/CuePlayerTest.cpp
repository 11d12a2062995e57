/*
 * Checks CuePlayer from outside, through the QSoundEffect children it creates under an owner
 * QObject and through its LastStarted, IsAudible and IsOpen queries. A player built with an output
 * flag makes its effects at once. One built with only an owner stays closed and remembers what
 * Play asked for, then makes and starts its effects on Open. Each test runs for both output
 * settings, since LastStarted must name the same cue whether or not it could be heard.
 * SetSoundOn(false) keeps later Play calls from changing LastStarted but leaves the cue already
 * recorded.
 */
#include <gtest/gtest.h>

#include <QObject>
#include <QSoundEffect>
#include <QUrl>
#include <functional>
#include <optional>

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
    // ASSERT rather than EXPECT: the loop below indexes players by cue number, so with the wrong
    // count it would check effects against the wrong cue names.
    ASSERT_EQ(players.size(), output ? CueCount : 0);
    for (int index = 0; index < players.size(); ++index) {
      // The effect found at index n must load cue n's sound, so the test relies on findChildren
      // returning effects in cue order; the expected URL is "qrc" followed by whatever CueResource
      // returns for that name.
      EXPECT_EQ(players[index]->source(), QUrl(QStringLiteral("qrc") + CueResource(CueSoundNames[index])));
    }
  }
}

TEST(CuePlayer, EachNewCueTakesOverFromTheOnePlaying) {
  for (bool output : AudioOutputs) {
    SCOPED_TRACE(output ? "output" : "no output");
    QObject owner;
    CuePlayer cues(&owner, output);
    // Before any Play, no cue has been started, so LastStarted is empty.
    EXPECT_FALSE(cues.LastStarted().has_value());
    cues.Play(Cue::Rock);
    cues.Play(Cue::Die);
    EXPECT_EQ(cues.LastStarted(), Cue::Die);
    // Playing the cue that is already last does not clear it: Die stays the last started.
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
    // With sound off, Play does not replace End as the last started cue.
    EXPECT_EQ(cues.LastStarted(), Cue::End);
    cues.SetSoundOn(true);
    cues.Play(Cue::Diamond);
    EXPECT_EQ(cues.LastStarted(), Cue::Diamond);
  }
}

// What is asked of a player not yet open, and the one cue that starts when it opens
// on an output: the last one asked for while sound was on.
struct HeldRow {
  const char* Name;
  std::function<void(CuePlayer&)> Before;
  // The cue expected as LastStarted before opening and as the only playing effect after it;
  // nullopt means every effect stays idle.
  std::optional<Cue> Starts;
};

TEST(CuePlayer, OpeningStartsTheLastCueAskedForBefore) {
  const HeldRow rows[] = {
      {"nothing asked for", [](CuePlayer&) {}, std::nullopt},
      {"the last of several",
       [](CuePlayer& cues) {
         cues.Play(Cue::Rock);
         cues.Play(Cue::Die);
       },
       Cue::Die},
      {"the same cue twice",
       [](CuePlayer& cues) {
         cues.Play(Cue::Key);
         cues.Play(Cue::Key);
       },
       Cue::Key},
      {"asked for, then sound off",
       [](CuePlayer& cues) {
         cues.Play(Cue::End);
         // Turning sound off after asking keeps the held cue, and it still starts when the player
         // opens.
         cues.SetSoundOn(false);
       },
       Cue::End},
      {"asked for with sound off",
       [](CuePlayer& cues) {
         // With sound off before the only Play, nothing is held.
         cues.SetSoundOn(false);
         cues.Play(Cue::Diamond);
       },
       std::nullopt},
      {"one with sound on, one with sound off",
       [](CuePlayer& cues) {
         cues.Play(Cue::Cage);
         cues.SetSoundOn(false);
         // Asked for with sound off, Transport does not replace the Cage held before it.
         cues.Play(Cue::Transport);
       },
       Cue::Cage},
  };
  for (const HeldRow& row : rows) {
    SCOPED_TRACE(row.Name);
    QObject owner;
    CuePlayer cues(&owner);
    row.Before(cues);
    // Built with the owner alone, the player is neither open nor audible and has made no effects
    // yet.
    EXPECT_FALSE(cues.IsOpen());
    EXPECT_FALSE(cues.IsAudible());
    EXPECT_TRUE(owner.findChildren<QSoundEffect*>().isEmpty()) << "a player made before the player opened";
    // LastStarted already names the held cue before any effect exists.
    EXPECT_EQ(cues.LastStarted(), row.Starts);
    cues.Open(true);
    EXPECT_TRUE(cues.IsOpen());
    const QList<QSoundEffect*> players = owner.findChildren<QSoundEffect*>();
    ASSERT_EQ(players.size(), CueCount);
    for (int index = 0; index < CueCount; ++index) {
      // Only the effect at the held cue's index may be playing; with Starts empty, none may.
      EXPECT_EQ(players[index]->isPlaying(), row.Starts == static_cast<Cue>(index)) << "cue " << index;
    }
  }
}

TEST(CuePlayer, OpensOnceAndOnlyOnAnOutput) {
  for (bool output : AudioOutputs) {
    SCOPED_TRACE(output ? "output" : "no output");
    QObject owner;
    CuePlayer cues(&owner);
    cues.Play(Cue::Rock);
    cues.Open(output);
    // Only the first Open counts: the second, with the opposite flag, changes neither audibility
    // nor the number of effects, and the held Rock stays last.
    cues.Open(!output);
    EXPECT_EQ(cues.IsAudible(), output);
    EXPECT_EQ(owner.findChildren<QSoundEffect*>().size(), output ? CueCount : 0);
    EXPECT_EQ(cues.LastStarted(), Cue::Rock);
  }
}

}  // namespace
