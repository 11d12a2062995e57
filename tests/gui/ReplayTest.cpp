// Play in the window, keys read between ticks by the polling loop and deaths
// answered by Resume included, plays back through the headless game and through
// --run to the very same world.
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <fstream>
#include <sstream>

#include "WindowFixture.h"
#include "WorldChecks.h"
#include "play/HeadlessGame.h"
#include "play/KeyFile.h"
#include "play/Replay.h"
#include "play/RunReport.h"
#include "support/CommandLineRun.h"
#include "support/TempLevelFile.h"

using namespace gemrush;

namespace {

using Replay = WindowFixture;

// The replay's text played on level 1, which its header must name.
HeadlessGame PlayedBackGame(const std::string& text) {
  std::string error;
  const auto keys = ReadKeyFile(text, NumberedLevel{1}, error);
  EXPECT_TRUE(keys) << error;
  EXPECT_TRUE(keys && keys->Header) << text;
  HeadlessGame game;
  if (!keys || !game.Load(LevelSource::BuiltinLevel(1))) return game;
  PlayKeyScript(game, keys->Script, keys->Script.Length());
  return game;
}

World PlayedBack(const std::string& text) { return PlayedBackGame(text).State(); }

TEST_F(Replay, NewGameAttemptWithReadsBetweenTicksPlaysBackToTheSameWorld) {
  StartNewGame();
  const int startX = World().PlayerX;
  // Only the polling loop sees Right, and only it sees Left: the ticks run with no
  // key held, so every step here is one a read between ticks began.
  Press(Qt::Key_Right);
  RunStartTimer([&] {
    Release(Qt::Key_Right);
    Tick(4);
    Press(Qt::Key_Left);
    QTimer::singleShot(0, window.get(), [&] {
      Release(Qt::Key_Left);
      Tick(2);
      Driver().StopGame();
    });
  });
  const gemrush::World played = World();
  // A step right, then half a step back.
  ASSERT_EQ(played.PlayerX, startX + 1);
  ASSERT_EQ(played.MoveDir, Direction::Left);
  ASSERT_EQ(played.MoveProgress, 2 * SubStepPixels);

  const ReplayRecorder& recorder = Driver().Flow().Recorder();
  ASSERT_TRUE(recorder.HasReplay());
  const std::string text = recorder.Text();
  EXPECT_EQ(text.rfind("# Gemrush keys of level 1: running after 6 ticks\n", 0), 0u) << text;
  ExpectSameWorld(played, PlayedBack(text));

  // The reads are what made the steps: without them the player stays put.
  KeyScript ticksOnly = recorder.Script();
  std::erase_if(ticksOnly.Runs, [](const KeyRun& run) { return run.Kind == RunKind::Read; });
  const gemrush::World withoutReads = PlayedBack(KeyFileText({NumberedLevel{1}}, ticksOnly));
  EXPECT_EQ(withoutReads.PlayerX, startX);
  EXPECT_EQ(withoutReads.MoveDir, Direction::None);
}

// A session: a step begun by a read between ticks, a death, Resume, and a step on
// the ticks alone in the cave as the death left it.
TEST_F(Replay, ASessionResumedAfterADeathPlaysBackInTheHeadlessGameAndThroughRun) {
  StartNewGame();
  const int startX = World().PlayerX;
  Press(Qt::Key_Right);
  RunStartTimer([&] {
    Release(Qt::Key_Right);
    Tick(5);
    DieByEscape();  // ends the polling loop with the game
  });
  RunDeathAnimation();
  Click("pnlDied", "cmdTryAgain");
  Driver().onStartDelayElapsed();
  Silence();
  Press(Qt::Key_Right);
  Tick(6);
  Release(Qt::Key_Right);
  Tick(1);
  const gemrush::World played = World();
  ASSERT_EQ(played.PlayerX, startX + 1);
  ASSERT_EQ(played.MoveDir, Direction::Right) << "the second step is under way";

  const std::string text = Driver().Flow().Recorder().Text();
  EXPECT_NE(text.find("\nE\n!\nR4\nR2 .\n"), std::string::npos) << text;
  const HeadlessGame playedBack = PlayedBackGame(text);
  ExpectSameWorld(played, playedBack.State());
  EXPECT_EQ(playedBack.Outcome(), RunOutcome::Running);

  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::string path = folder.filePath(QStringLiteral("session.keys")).toStdString();
  std::ofstream(path, std::ios::binary) << text;
  const CommandLineResult run = RunCli({"--run", "--level", "1", "--keys-file", path, "--json"});
  ASSERT_EQ(run.Status, 0) << run.Err;
  std::ostringstream expected;
  WriteJsonReport(playedBack, expected);
  EXPECT_EQ(run.Out, expected.str());
}

// The file a save wrote, whole.
std::string FileText(const QString& path) {
  std::ifstream file(path.toStdString(), std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST_F(Replay, SaveReplayWritesTheLastAttempt) {
  StartNewGame();
  DieByEscape();
  ASSERT_FALSE(Driver().Flow().IsGameRunning());
  const std::string text = Driver().Flow().Recorder().Text();
  EXPECT_EQ(text, "# Gemrush keys of level 1: died after 1 tick\nE\n");
  // Saved as the attempt stands, death animation or not.
  RunDeathAnimation();

  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("death.keys"));
  dialogs.SaveAnswers.push_back(path);
  Choose("mnuSaveReplay");
  EXPECT_EQ(FileText(path), text);
  EXPECT_TRUE(dialogs.Errors.empty());
}

// The replay is offered a name after its level, as its solution would be named: a
// built-in level's in the dialog's folder, a level file's beside it.
TEST_F(Replay, SaveReplayOffersTheLevelsKeysFile) {
  StartNewGame();
  DieByEscape();
  Choose("mnuSaveReplay");
  const TempLevelFile level("#####\r\n#R d#\r\n#####\r\n");
  LoadLevelFile(level.Path());
  StepRight();
  Choose("mnuSaveReplay");
  const QFileInfo file(QString::fromStdString(level.Path()));
  EXPECT_EQ(dialogs.SaveSuggestions,
            Texts({QStringLiteral("level1.keys"), file.absoluteDir().filePath(file.completeBaseName() + ".keys")}));
  Silence();
}

TEST_F(Replay, SaveReplayWithoutAnAttemptSaysSoAndAsksForNoFile) {
  dialogs.SaveAnswers.push_back(QStringLiteral("/nonexistent/never.keys"));
  Choose("mnuSaveReplay");
  EXPECT_EQ(dialogs.Informations, Texts{QStringLiteral("There is no attempt to save: no level has been played yet.")});
  EXPECT_EQ(dialogs.SaveAnswers.size(), 1u) << "no file was asked for";
}

TEST_F(Replay, SaveReplayThatCannotBeWrittenNamesTheFile) {
  StartNewGame();
  DieByEscape();
  const QString path = QStringLiteral("/nonexistent/folder/death.keys");
  dialogs.SaveAnswers.push_back(path);
  Choose("mnuSaveReplay");
  ASSERT_EQ(dialogs.Errors.size(), 1u);
  EXPECT_TRUE(dialogs.Errors.front().startsWith(QStringLiteral("Cannot write \"") + path + QStringLiteral("\": ")))
      << dialogs.Errors.front().toStdString();
}

}  // namespace
