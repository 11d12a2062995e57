// Where the window's commands meet the flow of play: each row a state play is in, a
// command, and the state that must follow. A command that does not go through
// (cancelled, refused, declined) leaves play exactly as it was.
#include <QFile>
#include <QStatusBar>
#include <QTemporaryDir>

#include "CanvasMouse.h"
#include "FakeEditorQuestions.h"
#include "SmallLevel.h"
#include "WindowFixture.h"
#include "ui/editor/LevelEditor.h"

namespace gemrush {
namespace {

// What a user sees of the flow: what runs, which panels are up, where the player is.
struct FlowState {
  bool Watching = false;
  bool TestPlaying = false;
  bool GameRunning = false;
  // One flag per entry of AllTimers, in that order; State reads the first four.
  std::array<bool, 4> Timers{};
  bool DiedPanel = false;
  bool MessagePanel = false;
  bool Editor = false;
  int Level = 0;
  int PlayerX = 0;
  int PlayerY = 0;
  int Lives = 0;
  // Defaulted comparison lets EXPECT_EQ compare every field, so "unchanged" means nothing a user
  // could see has moved.
  auto operator<=>(const FlowState&) const = default;
};

// gtest prints a failed comparison through this, with the timers as four digits in AllTimers
// order.
void PrintTo(const FlowState& state, std::ostream* out) {
  *out << "watching " << state.Watching << ", test play " << state.TestPlaying << ", running " << state.GameRunning
       << ", timers " << state.Timers[0] << state.Timers[1] << state.Timers[2] << state.Timers[3] << ", died panel "
       << state.DiedPanel << ", message " << state.MessagePanel << ", editor " << state.Editor << ", level "
       << state.Level << ", player " << state.PlayerX << "," << state.PlayerY << ", lives " << state.Lives;
}

// The states Bring can put play in before the command under test.
enum class Start { Playing, DiedPanel, Message, TestPlay, Watching };
enum class Command {
  WatchReplayCancelled,
  WatchReplayRefused,
  WatchSolutionDeclined,
  WatchSolution,
  NewGame,
  NewLevelCancelled,
  Speed,
  FullScreen,
  Escape
};
// What must follow: nothing changed, or the state the command leads to.
enum class After { Unchanged, Watching, PlayingLevelOne, EditorBackAndPlayingLevelOne, StoppedWatching };

struct FlowRow {
  const char* Name;
  Start From;
  Command Do;
  After Then;
};

// Each row becomes its own test, named by Name through the instantiation's name generator, so
// names must be unique and usable as test names.
const FlowRow FlowRows[] = {
    {"PlayingWatchCancelled", Start::Playing, Command::WatchReplayCancelled, After::Unchanged},
    {"PlayingWatchRefused", Start::Playing, Command::WatchReplayRefused, After::Unchanged},
    {"PlayingWatchSolutionDeclined", Start::Playing, Command::WatchSolutionDeclined, After::Unchanged},
    {"PlayingWatchSolution", Start::Playing, Command::WatchSolution, After::Watching},
    {"DiedPanelWatchCancelled", Start::DiedPanel, Command::WatchReplayCancelled, After::Unchanged},
    {"DiedPanelWatchRefused", Start::DiedPanel, Command::WatchReplayRefused, After::Unchanged},
    {"MessageWatchCancelled", Start::Message, Command::WatchReplayCancelled, After::Unchanged},
    {"TestPlayWatchCancelled", Start::TestPlay, Command::WatchReplayCancelled, After::Unchanged},
    {"TestPlayNewLevelCancelled", Start::TestPlay, Command::NewLevelCancelled, After::Unchanged},
    {"TestPlayNewGame", Start::TestPlay, Command::NewGame, After::EditorBackAndPlayingLevelOne},
    {"WatchingSpeed", Start::Watching, Command::Speed, After::Unchanged},
    {"WatchingFullScreen", Start::Watching, Command::FullScreen, After::Unchanged},
    {"WatchingEscape", Start::Watching, Command::Escape, After::StoppedWatching},
    {"WatchingNewGame", Start::Watching, Command::NewGame, After::PlayingLevelOne},
};

void PrintTo(const FlowRow& row, std::ostream* out) { *out << row.Name; }

class FlowTable : public WindowFixture, public testing::WithParamInterface<FlowRow> {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    window->UseEditorQuestions(questions);
    // Every path the rows write lives in this folder, so setup stops if it could not be made.
    ASSERT_TRUE(folder.isValid());
    levelPath = Write("small.glv", SmallLevel);
  }

  QString Write(const char* name, const char* text) {
    const QString path = folder.filePath(QString::fromLatin1(name));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text);
    return path;
  }

  // Reads everything FlowState holds, from the driver's session, the timers, the panels and the
  // world, at a single moment.
  FlowState State() const {
    FlowState state;
    const Session& flow = window->Driver().Flow();
    state.Watching = flow.IsWatching();
    state.TestPlaying = flow.IsTestPlaying();
    state.GameRunning = flow.IsGameRunning();
    for (std::size_t index = 0; index < state.Timers.size(); ++index) state.Timers[index] = IsActive(AllTimers[index]);
    state.DiedPanel = Shown("pnlDied");
    state.MessagePanel = Shown("pnlComplete");
    // Editor is set only when Bring opened one for test play; otherwise it is null and counts as
    // not shown.
    state.Editor = editor != nullptr && editor->isVisible();
    const gemrush::World& world = window->Driver().State();
    state.Level = world.CurrentLevel;
    state.PlayerX = world.PlayerX;
    state.PlayerY = world.PlayerY;
    state.Lives = world.Lives;
    return state;
  }

  void Bring(Start start) {
    switch (start) {
      case Start::Playing:
        StartNewGame();
        Press(Qt::Key_Right);
        Tick(4);
        Release(Qt::Key_Right);
        // The ticks run as they do in play.
        Timer(TickTimer)->start();
        return;
      case Start::DiedPanel:
        StartNewGame();
        DieByEscape();
        RunDeathAnimation();
        return;
      case Start::Message: CompleteLevel(1); return;
      case Start::TestPlay:
        dialogs.FileAnswers = {levelPath};
        Choose("mnuEditLevel");
        editor = &window->Editor();
        // An edit not yet saved.
        editor->ChooseTile('d');
        DragOnCanvas(editor->Canvas(), {3, 2}, {3, 2});
        editor->TestPlay();
        return;
      case Start::Watching:
        StartNewGame();
        // A level 1 keys file whose header says it is still running after 100 ticks, so the watch
        // is still going when the command comes.
        dialogs.FileAnswers = {Write("long.keys", "# Gemrush keys of level 1: running after 100 ticks\n.100\n")};
        // The watch's Yes/No question is answered Yes.
        dialogs.YesNoAnswers = {true};
        Choose("mnuWatchReplay");
        return;
    }
  }

  void Do(Command command) {
    switch (command) {
      case Command::WatchReplayCancelled:
        // An empty path is how FakeDialogs reports a cancelled open dialog.
        dialogs.FileAnswers = {QString()};
        Choose("mnuWatchReplay");
        return;
      case Command::WatchReplayRefused:
        // An empty keys file, which watching is expected to refuse.
        dialogs.FileAnswers = {Write("empty.keys", "")};
        Choose("mnuWatchReplay");
        return;
      case Command::WatchSolutionDeclined:
        dialogs.YesNoAnswers = {false};
        Choose("mnuWatchSolution");
        return;
      case Command::WatchSolution:
        dialogs.YesNoAnswers = {true};
        Choose("mnuWatchSolution");
        return;
      case Command::NewGame: Choose("mnuNewGame"); return;
      case Command::NewLevelCancelled:
        // Cancel at the editor's unsaved-changes question stops New Level.
        questions.UnsavedAnswers = {EditorQuestions::Unsaved::Cancel};
        Choose("mnuNewLevel");
        return;
      case Command::Speed: Choose("mnuFast"); return;
      case Command::FullScreen: Choose("mnuFullScreen"); return;
      case Command::Escape:
        Press(Qt::Key_Escape);
        Release(Qt::Key_Escape);
        return;
    }
  }

  FakeQuestions questions;
  QTemporaryDir folder;
  QString levelPath;
  LevelEditor* editor = nullptr;
};

// Brings play to the row's starting state, snapshots it, runs the command and compares; rows
// expected to leave play unchanged must match the snapshot in every field.
TEST_P(FlowTable, TheCommandLeadsWhereItShould) {
  const FlowRow& row = GetParam();
  Bring(row.From);
  const FlowState before = State();
  Do(row.Do);
  const FlowState after = State();
  switch (row.Then) {
    case After::Unchanged: EXPECT_EQ(after, before); break;
    case After::Watching:
      EXPECT_TRUE(after.Watching);
      EXPECT_FALSE(after.GameRunning);
      // Watching the solution lays the level afresh, so the player stands at StartX.
      EXPECT_EQ(after.PlayerX, window->Driver().State().StartX) << "the level laid afresh";
      break;
    case After::PlayingLevelOne:
      EXPECT_FALSE(after.Watching);
      EXPECT_TRUE(after.GameRunning);
      EXPECT_EQ(after.Level, 1);
      EXPECT_FALSE(window->Driver().Flow().IsWatching());
      break;
    case After::EditorBackAndPlayingLevelOne:
      EXPECT_FALSE(after.TestPlaying);
      EXPECT_TRUE(after.Editor);
      EXPECT_TRUE(editor->isWindowModified()) << "the editor's work is as it was";
      EXPECT_TRUE(after.GameRunning);
      EXPECT_EQ(after.Level, 1);
      break;
    case After::StoppedWatching:
      EXPECT_FALSE(after.Watching);
      // All four timers are stopped.
      EXPECT_EQ(after.Timers, (std::array<bool, 4>{}));
      EXPECT_EQ(after.PlayerX, before.PlayerX) << "halted where the watch stood";
      EXPECT_TRUE(Text("statusLine").startsWith(QStringLiteral("Stopped watching long.keys")));
      break;
  }
  // Fast shows only in the tick timer's interval, which FlowState does not hold, so it is checked
  // on its own: after Fast the interval must be 25.
  if (row.Do == Command::Speed) {
    EXPECT_EQ(Timer(TickTimer)->interval(), 25);
  }
  Silence();
}

// Names each instantiated test after its row instead of after its index.
INSTANTIATE_TEST_SUITE_P(Rows, FlowTable, testing::ValuesIn(FlowRows),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace gemrush
