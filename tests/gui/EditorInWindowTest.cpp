/*
 * Tests the level editor as the main window's File menu opens it. The fixture writes SmallLevel to
 * a file in a temporary folder and scripts both the file dialog and the editor's questions. Each
 * test opens the editor, then checks a hand-off between editor and game: test play until the level
 * is won or a life is lost, watching the autoplayer's solution, or closing the game with unsaved
 * edits. While the game plays, the editor is hidden; when play ends it comes back with a status
 * message saying how play ended.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QStatusBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "CanvasMouse.h"
#include "FakeEditorQuestions.h"
#include "SmallLevel.h"
#include "WindowFixture.h"
#include "ui/editor/LevelEditor.h"

namespace gemrush {
namespace {

// The editor as the File menu opens it, on a small level saved in a file.
class EditorInWindow : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    // Routes the editor's questions to the scripted FakeQuestions.
    window->UseEditorQuestions(questions);
    levelPath = folder.filePath(QStringLiteral("small.glv"));
    QFile file(levelPath);
    // ASSERT stops the setup if the file cannot be opened, so no test goes on to edit a level that
    // was never written.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(SmallLevel);
  }

  LevelEditor& OpenSmallLevel() {
    // The open-file dialog answers with the small level's path, so Edit Level loads it.
    dialogs.FileAnswers = {levelPath};
    Choose("mnuEditLevel");
    return window->Editor();
  }

  // Right held until the three diamonds are taken: the level's one way to win.
  void WalkToTheWin() {
    Press(Qt::Key_Right);
    // The 40-tick cap ends the loop even if the level is never won; the caller's own DiamondsLeft
    // check then fails instead of the test hanging.
    for (int tick = 0; tick < 40 && World().DiamondsLeft > 0; ++tick) Tick();
    Release(Qt::Key_Right);
  }

  FakeQuestions questions;
  QTemporaryDir folder;
  QString levelPath;
};

TEST_F(EditorInWindow, TheFileMenuOpensANewOrAnExistingLevel) {
  Choose("mnuNewLevel");
  EXPECT_TRUE(window->Editor().isVisible());
  // A new level starts with no lines.
  EXPECT_EQ(window->Editor().Draft().Lines(), 0);

  LevelEditor& editor = OpenSmallLevel();
  EXPECT_TRUE(editor.isVisible());
  EXPECT_EQ(editor.Draft().Text(), SmallLevel);
  EXPECT_EQ(editor.FilePath(), levelPath);
}

TEST_F(EditorInWindow, TestPlayRunsToTheCompletionAndBackToTheEditor) {
  LevelEditor& editor = OpenSmallLevel();
  editor.TestPlay();
  Silence();
  EXPECT_FALSE(editor.isVisible());
  // The caption names the author's file, not the copy the game reads.
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Gemrush - ") + levelPath);
  // The game's window takes the keys again.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  EXPECT_EQ(World().DiamondsLeft, 3);
  WalkToTheWin();
  EXPECT_EQ(World().DiamondsLeft, 0);
  EXPECT_TRUE(editor.isVisible());
  EXPECT_FALSE(Shown("pnlComplete"));
  // Winning the test play leaves the draft's text and its modified flag as they were.
  EXPECT_EQ(editor.Draft().Text(), SmallLevel);
  EXPECT_FALSE(editor.isWindowModified());
  EXPECT_EQ(editor.statusBar()->currentMessage(), QStringLiteral("Test play: the level was completed."));
}

TEST_F(EditorInWindow, TestPlayEndsAtADeathWithoutTheDiedPanel) {
  LevelEditor& editor = OpenSmallLevel();
  editor.TestPlay();
  Silence();
  DieByEscape();
  EXPECT_FALSE(editor.isVisible()) << "the death animation plays first";
  RunDeathAnimation();
  EXPECT_TRUE(editor.isVisible());
  EXPECT_FALSE(Shown("pnlDied"));
  EXPECT_EQ(editor.statusBar()->currentMessage(), QStringLiteral("Test play: the player gave up a life."));
}

TEST_F(EditorInWindow, WatchesTheSolutionTheAutoplayerFound) {
  LevelEditor& editor = OpenSmallLevel();
  // The first question is answered No, so no solution file is written, and the second Yes, to
  // watch the solution.
  questions.YesNoAnswers = {false, true};  // no solution file; watch it
  QSignalSpy ended(&editor, &LevelEditor::ProofEnded);
  editor.ProveWinnable();
  // The proof runs while the event loop turns; up to thirty seconds are allowed for ProofEnded.
  ASSERT_TRUE(ended.wait(30000));
  Silence();
  EXPECT_FALSE(editor.isVisible());
  // The watched solution is given at most 200 ticks to take every diamond.
  for (int tick = 0; tick < 200 && World().DiamondsLeft > 0; ++tick) Tick();
  EXPECT_EQ(World().DiamondsLeft, 0);
  // The editor comes back, and tells how the watch ended.
  ASSERT_TRUE(WaitUntil([&] { return editor.isVisible(); }));
  EXPECT_TRUE(editor.statusBar()->currentMessage().contains(QStringLiteral("the level is complete")))
      << editor.statusBar()->currentMessage().toStdString();
  EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("small.keys"))));
}

TEST_F(EditorInWindow, ClosingTheGameAsksAboutTheEditorsChanges) {
  LevelEditor& editor = OpenSmallLevel();
  // A one-square drag with tile 'd' makes an unsaved edit.
  editor.ChooseTile('d');
  DragOnCanvas(editor.Canvas(), {3, 2}, {3, 2});
  ASSERT_TRUE(editor.isWindowModified());
  // Cancel at the unsaved-changes question refuses the close and leaves the window up; the
  // question is asked exactly once.
  questions.UnsavedAnswers = {EditorQuestions::Unsaved::Cancel};
  EXPECT_FALSE(window->close());
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(questions.UnsavedAsked, 1);

  // Discard lets the close go through, and the editor closes with the window.
  questions.UnsavedAnswers = {EditorQuestions::Unsaved::Discard};
  EXPECT_TRUE(window->close());
  EXPECT_FALSE(editor.isVisible());
}

}  // namespace
}  // namespace gemrush
