#include <gtest/gtest.h>

#include <QStatusBar>
#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <memory>

#include "CanvasMouse.h"
#include "FakeDialogs.h"
#include "FakeEditorQuestions.h"
#include "play/HeadlessGame.h"
#include "play/KeyFile.h"
#include "solver/Solver.h"
#include "ui/SpriteLoader.h"
#include "ui/editor/LevelCanvas.h"
#include "ui/editor/LevelEditor.h"

namespace gemrush {
namespace {

// The game's window as the editor sees it: it keeps what it was asked to play.
class FakeHost : public EditorHost {
 public:
  QString TestedPath;
  QString ShownPath;
  std::function<void(QString)> Ended;
  QString WatchedPath;
  std::optional<KeyScript> Watched;

  void TestPlay(const QString& levelPath, const QString& shownPath, std::function<void(QString)> ended) override {
    TestedPath = levelPath;
    ShownPath = shownPath;
    Ended = std::move(ended);
  }
  void WatchSolution(const QString& levelPath, const QString&, const KeyScript& script) override {
    WatchedPath = levelPath;
    Watched = script;
  }
};

class LevelEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadSprites(*sprites);
    editor = std::make_unique<LevelEditor>(*sprites, dialogs, questions, host);
    editor->show();
  }

  void Drag(FileCell from, FileCell to, Qt::MouseButton button = Qt::LeftButton) {
    DragOnCanvas(editor->Canvas(), from, to, button);
  }
  void Click(FileCell cell, Qt::MouseButton button = Qt::LeftButton) { Drag(cell, cell, button); }

  void Paint(char code, FileCell from, FileCell to) {
    editor->ChooseTile(code);
    Drag(from, to);
  }
  void Rectangle(char code, FileCell from, FileCell to) {
    FindPart<QAction>(*editor, "rectangleTool")->setChecked(true);
    Paint(code, from, to);
    FindPart<QAction>(*editor, "rectangleTool")->setChecked(false);
  }

  // A small level drawn from nothing: a walled room, the start and three diamonds.
  void DrawSmallLevel() {
    Rectangle('#', {1, 1}, {4, 8});
    Rectangle(' ', {2, 2}, {3, 7});
    editor->ChooseTile('R');
    Click({2, 2});
    Paint('d', {2, 5}, {2, 7});
  }

  // Whether the problem list names a problem with these words in its text.
  bool ListsProblem(const char* words) {
    editor->CheckNow();  // rather than after the pause in painting
    const QListWidget& list = editor->ProblemList();
    for (int row = 0; row < list.count(); ++row) {
      if (list.item(row)->text().contains(QLatin1String(words), Qt::CaseInsensitive)) return true;
    }
    return false;
  }

  template <typename Part>
  static Part* FindPart(const QObject& owner, const char* name) {
    return owner.findChild<Part*>(QString::fromLatin1(name));
  }

  std::unique_ptr<SpriteSet> sprites = std::make_unique<SpriteSet>();
  FakeDialogs dialogs;
  FakeQuestions questions;
  FakeHost host;
  std::unique_ptr<LevelEditor> editor;
  QTemporaryDir folder;
};

constexpr const char* SmallLevel =
    "########\r\n"
    "#R  ddd#\r\n"
    "#      #\r\n"
    "########\r\n";

TEST_F(LevelEditorTest, PaintsALevelFromNothingWithUndoAndRedo) {
  EXPECT_TRUE(ListsProblem("No start"));
  EXPECT_TRUE(ListsProblem("No diamond"));
  DrawSmallLevel();
  EXPECT_EQ(editor->Draft().Text(), SmallLevel);
  EXPECT_FALSE(ListsProblem("No start"));
  EXPECT_FALSE(ListsProblem("No diamond"));
  EXPECT_TRUE(editor->isWindowModified());

  // One undo takes back one stroke: the diamonds, then the start.
  editor->History().undo();
  EXPECT_TRUE(ListsProblem("No diamond"));
  editor->History().undo();
  EXPECT_TRUE(ListsProblem("No start"));
  EXPECT_EQ(editor->Draft().At({2, 2}), ' ');
  editor->History().redo();
  editor->History().redo();
  EXPECT_EQ(editor->Draft().Text(), SmallLevel);
  EXPECT_FALSE(ListsProblem("No start"));

  // A quick mouse jumps across cells; the stroke still covers the line between.
  editor->ChooseTile('e');
  const QPointF from = editor->Canvas().CentreOf({3, 2});
  const QPointF to = editor->Canvas().CentreOf({3, 7});
  QMouseEvent press(QEvent::MouseButtonPress, from, editor->Canvas().mapToGlobal(from), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QMouseEvent move(QEvent::MouseMove, to, editor->Canvas().mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, to, editor->Canvas().mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  for (QMouseEvent* event : {&press, &move, &release}) QApplication::sendEvent(&editor->Canvas(), event);
  EXPECT_EQ(editor->Draft().Text(), "########\r\n#R  ddd#\r\n#eeeeee#\r\n########\r\n");
  editor->History().undo();

  // The right button erases to a space.
  Click({2, 6}, Qt::RightButton);
  EXPECT_EQ(editor->Draft().At({2, 6}), ' ');
}

TEST_F(LevelEditorTest, TypedCharactersChooseTilesWhateverWasClicked) {
  DrawSmallLevel();
  editor->ProblemList().setCurrentRow(0);
  ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
  QWidget* focused = QApplication::focusWidget();
  ASSERT_NE(focused, nullptr);
  QTest::keyClicks(focused, "%");
  EXPECT_EQ(editor->ChosenTile(), '%');
  QTest::keyClick(focused, Qt::Key_Space);
  EXPECT_EQ(editor->ChosenTile(), ' ');
}

TEST_F(LevelEditorTest, SavesWithCrLfAndReopensByteForByte) {
  DrawSmallLevel();
  const QString path = folder.filePath(QStringLiteral("small.glv"));
  dialogs.SaveAnswers = {path};
  ASSERT_TRUE(editor->Save());
  EXPECT_FALSE(editor->isWindowModified());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll().toStdString(), SmallLevel);

  ASSERT_TRUE(editor->NewLevel());
  EXPECT_EQ(editor->Draft().Lines(), 0);
  ASSERT_TRUE(editor->OpenLevel(path));
  EXPECT_EQ(editor->Draft().FileBytes(), SmallLevel);
  EXPECT_EQ(editor->FilePath(), path);
  EXPECT_FALSE(editor->isWindowModified());
}

TEST_F(LevelEditorTest, OpensAFileWithLfLineEndsAsDrawnAndSavesItForTheGame) {
  const QString path = folder.filePath(QStringLiteral("unix.glv"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("########\n#R  ddd#\n#      #\n########\n");
  file.close();
  ASSERT_TRUE(editor->OpenLevel(path));
  EXPECT_EQ(editor->Draft().Text(), SmallLevel);
  EXPECT_TRUE(editor->statusBar()->currentMessage().contains(QLatin1String("LF alone")));
  EXPECT_FALSE(ListsProblem("Illegal"));
}

TEST_F(LevelEditorTest, AsksBeforeUnsavedChangesAreLost) {
  DrawSmallLevel();
  questions.UnsavedAnswers = {EditorQuestions::Unsaved::Cancel};
  EXPECT_FALSE(editor->close());
  EXPECT_TRUE(editor->isVisible());
  EXPECT_FALSE(editor->NewLevel());
  EXPECT_EQ(editor->Draft().Text(), SmallLevel);
  EXPECT_EQ(questions.UnsavedAsked, 2);

  questions.UnsavedAnswers = {EditorQuestions::Unsaved::Discard};
  EXPECT_TRUE(editor->close());
  EXPECT_EQ(questions.UnsavedAsked, 3);
}

TEST_F(LevelEditorTest, ClickingAProblemSelectsItsCell) {
  DrawSmallLevel();
  editor->ChooseTile('1');
  Click({3, 4});
  ASSERT_TRUE(ListsProblem("Transporter 1 has no destination"));
  QListWidget& list = editor->ProblemList();
  for (int row = 0; row < list.count(); ++row) {
    if (list.item(row)->text().contains(QLatin1String("Transporter 1"))) list.setCurrentRow(row);
  }
  EXPECT_EQ(editor->Canvas().SelectedCell(), (FileCell{3, 4}));
}

TEST_F(LevelEditorTest, TestPlayHandsTheLevelAsItIsToTheGame) {
  DrawSmallLevel();
  editor->TestPlay();
  QFile file(host.TestedPath);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll().toStdString(), SmallLevel);
  // The game names the level as the editor does, not by the copy it plays.
  EXPECT_EQ(host.ShownPath, QStringLiteral("untitled.glv"));
  // Nothing of the editor changes while the game plays it.
  editor->hide();
  ASSERT_TRUE(host.Ended);
  host.Ended(QStringLiteral("Test play: the level was completed."));
  EXPECT_TRUE(editor->isVisible());
  EXPECT_EQ(editor->statusBar()->currentMessage(), QStringLiteral("Test play: the level was completed."));
  EXPECT_EQ(editor->Draft().Text(), SmallLevel);
  EXPECT_TRUE(editor->isWindowModified());
}

TEST_F(LevelEditorTest, ProvesALevelWinnableSavesAndWatchesTheSolution) {
  DrawSmallLevel();
  const QString path = folder.filePath(QStringLiteral("small.glv"));
  dialogs.SaveAnswers = {path};
  ASSERT_TRUE(editor->Save());
  questions.YesNoAnswers = {true, true};  // save the solution, then watch it
  QSignalSpy ended(editor.get(), &LevelEditor::ProofEnded);
  editor->ProveWinnable();
  ASSERT_TRUE(ended.wait(30000));
  EXPECT_TRUE(ended.front().front().toBool());

  ASSERT_TRUE(host.Watched);
  HeadlessGame start;
  ASSERT_TRUE(start.Load(LevelSource::File(host.WatchedPath.toStdString())));
  EXPECT_EQ(PlayBack(start, *host.Watched), RunOutcome::LevelComplete);
  // The solution saved beside the level names it by its bytes, and plays on it.
  std::string error;
  const auto level = LevelOfSource(LevelSource::File(path.toStdString()), error);
  ASSERT_TRUE(level) << error;
  const auto solution = OpenKeyFile(folder.filePath(QStringLiteral("small.keys")).toStdString(), *level, error);
  ASSERT_TRUE(solution) << error;
  ASSERT_TRUE(solution->Header);
  EXPECT_EQ(solution->Header->Outcome, RunOutcome::LevelComplete);
  EXPECT_EQ(solution->Header->Ticks, solution->Script.Length());
  EXPECT_EQ(PlayBack(start, solution->Script), RunOutcome::LevelComplete);
}

TEST_F(LevelEditorTest, ReportsWhyALevelCannotBeWon) {
  // The diamond lies behind a wall.
  Rectangle('#', {1, 1}, {3, 6});
  editor->ChooseTile(' ');
  Click({2, 2});
  editor->ChooseTile('R');
  Click({2, 2});
  editor->ChooseTile('d');
  Click({2, 5});
  QSignalSpy ended(editor.get(), &LevelEditor::ProofEnded);
  editor->ProveWinnable();
  ASSERT_TRUE(ended.wait(30000));
  EXPECT_FALSE(ended.front().front().toBool());
  ASSERT_EQ(dialogs.Informations.size(), 1u);
  EXPECT_TRUE(dialogs.Informations.front().contains(QLatin1String("walled in")))
      << dialogs.Informations.front().toStdString();
}

}  // namespace
}  // namespace gemrush
