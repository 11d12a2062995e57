/*
 * Drives a shown LevelEditor through its public calls and real mouse and key events. Fake dialogs,
 * fake questions and a fake host take the place of the file pickers, the yes/no prompts and the
 * game window. Each test queues its answers in dialogs or questions before the call that asks. It
 * then checks the draft text, the problem list, the undo history, the window's modified flag or
 * the files written in a temporary folder. The fixture paints through the canvas, so edits take
 * the same path as a user's strokes. Proof tests wait up to thirty seconds on ProofEnded, whose
 * first argument tells whether the autoplayer won.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QMouseEvent>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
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
#include "support/LevelFileCases.h"
#include "ui/SpriteLoader.h"
#include "ui/editor/LevelCanvas.h"
#include "ui/editor/LevelEditor.h"

namespace gemrush {
namespace {

// The game's window as the editor sees it: it keeps what it was asked to play.
class FakeHost : public EditorHost {
 public:
  // Filled by TestPlay, so a test can check which file the editor handed to the game and which
  // name it asked the game to show.
  QString TestedPath;
  QString ShownPath;
  // Stored and never called here: a test calls it itself to act out the end of a test play.
  std::function<void(QString)> Ended;
  QString WatchedPath;
  // Left empty until WatchSolution is called, so a test can tell whether the editor offered its
  // solution at all.
  std::optional<KeyScript> Watched;

  // Only records its arguments; no game runs, so the editor's state can be checked as if play were
  // still going on.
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

// Each test gets a fresh sprite set, a fresh editor and a fresh temporary folder, so queued
// answers and saved files never carry over between tests.
class LevelEditorTest : public ::testing::Test {
 protected:
  // The editor is shown because some tests check visibility, window focus and scroll positions,
  // which depend on a shown window.
  void SetUp() override {
    LoadSprites(*sprites);
    editor = std::make_unique<LevelEditor>(*sprites, dialogs, questions, host);
    editor->show();
  }

  // One stroke from one cell to another, with cells given as {line, column} counted from 1.
  void Drag(FileCell from, FileCell to, Qt::MouseButton button = Qt::LeftButton) {
    DragOnCanvas(editor->Canvas(), from, to, button);
  }
  // A click is a drag that starts and ends on one cell, so it makes one stroke and one undo step.
  void Click(FileCell cell, Qt::MouseButton button = Qt::LeftButton) { Drag(cell, cell, button); }

  // The tile is chosen first because the stroke paints whatever tile is chosen.
  void Paint(char code, FileCell from, FileCell to) {
    editor->ChooseTile(code);
    Drag(from, to);
  }
  // The rectangle tool is checked only for this one stroke and unchecked after it, so later Paint
  // calls draw lines again.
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
    // The match is case-insensitive and on any part of a row, so "No start" also finds a longer
    // message that contains it.
    const QListWidget& list = editor->ProblemList();
    for (int row = 0; row < list.count(); ++row) {
      if (list.item(row)->text().contains(QLatin1String(words), Qt::CaseInsensitive)) return true;
    }
    return false;
  }

  // The full texts in list order, for tests that compare the whole list exactly.
  QStringList ProblemRows() const {
    QStringList rows;
    for (int row = 0; row < editor->ProblemList().count(); ++row) rows << editor->ProblemList().item(row)->text();
    return rows;
  }

  // Truncate matters when one path is written again with fewer bytes, as in the loop over every
  // file case. An ASSERT failure here returns only from this helper, not from the calling test.
  static void WriteFile(const QString& path, const std::string& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }

  // A file that cannot be opened reads as "(missing)", so a failed expectation shows that instead
  // of an empty string.
  static std::string ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("(missing)");
  }

  // Looks a child up by its object name and gives nullptr when none has that name.
  template <typename Part>
  static Part* FindPart(const QObject& owner, const char* name) {
    return owner.findChild<Part*>(QString::fromLatin1(name));
  }

  std::unique_ptr<SpriteSet> sprites = std::make_unique<SpriteSet>();
  FakeDialogs dialogs;
  FakeQuestions questions;
  FakeHost host;
  // Declared after sprites, dialogs, questions and host, so it is destroyed before the objects it
  // was given.
  std::unique_ptr<LevelEditor> editor;
  QTemporaryDir folder;
};

// The CR LF text that DrawSmallLevel yields and that Save must write byte for byte.
constexpr const char* SmallLevel =
    "########\r\n"
    "#R  ddd#\r\n"
    "#      #\r\n"
    "########\r\n";

TEST_F(LevelEditorTest, PaintsALevelFromNothingWithUndoAndRedo) {
  // An empty draft already lists both problems, so the later checks show that drawing removed
  // them.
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
  // After two undos the start cell is a space again, because the start was a stroke of its own.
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
  // Selecting a problem row likely moves focus to the list. The typed characters must still choose
  // tiles and not go to the list.
  editor->ProblemList().setCurrentRow(0);
  // Without an active window, focusWidget could be null and the key clicks would reach nothing.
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

  // NewLevel leaves an empty draft of zero lines, so the reopen below must restore everything from
  // the file.
  ASSERT_TRUE(editor->NewLevel());
  EXPECT_EQ(editor->Draft().Lines(), 0);
  ASSERT_TRUE(editor->OpenLevel(path));
  EXPECT_EQ(editor->Draft().FileBytes(), SmallLevel);
  EXPECT_EQ(editor->FilePath(), path);
  EXPECT_FALSE(editor->isWindowModified());
}

// The palette names the cells as the game's pictures show them, and as the problems
// name them: the bomb is no skull.
TEST_F(LevelEditorTest, PaletteNamesTheCellsByTheirPictures) {
  struct Row {
    char Code;
    const char* Text;
  };
  const Row rows[] = {
      {'@', "bomb    [@]"}, {'<', "spirit heading left    [<]"}, {'%', "cage    [%]"}, {' ', "empty cave    [Space]"}};
  const auto& palette = *FindPart<QListWidget>(*editor, "palette");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Code);
    editor->ChooseTile(row.Code);
    ASSERT_NE(palette.currentItem(), nullptr);
    EXPECT_EQ(palette.currentItem()->text(), QString::fromLatin1(row.Text));
  }
}

// Save As offers the level's own file, or untitled.glv for a level never saved.
TEST_F(LevelEditorTest, SaveAsOffersTheLevelsFileOrUntitled) {
  DrawSmallLevel();
  const QString path = folder.filePath(QStringLiteral("small.glv"));
  // The first answer serves Save. The empty second answer stands for a cancelled Save As dialog,
  // which makes SaveAs return false.
  dialogs.SaveAnswers = {path, QString()};
  ASSERT_TRUE(editor->Save());
  EXPECT_FALSE(editor->SaveAs()) << "cancelled";
  // The suggestions are kept in asking order: untitled.glv for the first save, then the saved path
  // for Save As.
  EXPECT_EQ(dialogs.SaveSuggestions, Texts({QStringLiteral("untitled.glv"), path}));
}

TEST_F(LevelEditorTest, OpensAFileWithLfLineEndsAsDrawnAndSavesItForTheGame) {
  const QString path = folder.filePath(QStringLiteral("unix.glv"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // LF line ends alone, which the draft turns into CR LF while the status bar reports it.
  file.write("########\n#R  ddd#\n#      #\n########\n");
  file.close();
  ASSERT_TRUE(editor->OpenLevel(path));
  EXPECT_EQ(editor->Draft().Text(), SmallLevel);
  EXPECT_TRUE(editor->statusBar()->currentMessage().contains(QLatin1String("LF alone")));
  // No "Illegal" problem shows that the check runs on the converted CR LF text, not on the LF
  // bytes.
  EXPECT_FALSE(ListsProblem("Illegal"));
}

TEST_F(LevelEditorTest, AsksBeforeUnsavedChangesAreLost) {
  DrawSmallLevel();
  // Both close and NewLevel ask the question, and each is refused, so the window stays shown and
  // the draft keeps its text.
  questions.UnsavedAnswers = {EditorQuestions::Unsaved::Cancel};
  EXPECT_FALSE(editor->close());
  EXPECT_TRUE(editor->isVisible());
  EXPECT_FALSE(editor->NewLevel());
  EXPECT_EQ(editor->Draft().Text(), SmallLevel);
  EXPECT_EQ(questions.UnsavedAsked, 2);

  // Discard lets close go ahead without saving; the counter shows it asked a third time.
  questions.UnsavedAnswers = {EditorQuestions::Unsaved::Discard};
  EXPECT_TRUE(editor->close());
  EXPECT_EQ(questions.UnsavedAsked, 3);
}

TEST_F(LevelEditorTest, ClickingAProblemSelectsItsCell) {
  DrawSmallLevel();
  // A lone transporter tile gives a "has no destination" problem whose place is the clicked cell.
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
  // The editor writes the draft to a file for the game; the fake host records that path without
  // playing it.
  editor->TestPlay();
  QFile file(host.TestedPath);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll().toStdString(), SmallLevel);
  // The game names the level as the editor does, not by the copy it plays.
  EXPECT_EQ(host.ShownPath, QStringLiteral("untitled.glv"));
  // Nothing of the editor changes while the game plays it.
  editor->hide();
  // Calling the stored callback stands for the game ending. The editor shows itself again and puts
  // the message in its status bar.
  ASSERT_TRUE(host.Ended);
  host.Ended(QStringLiteral("Test play: the level was completed."));
  EXPECT_TRUE(editor->isVisible());
  EXPECT_EQ(editor->statusBar()->currentMessage(), QStringLiteral("Test play: the level was completed."));
  EXPECT_EQ(editor->Draft().Text(), SmallLevel);
  // Still modified, because a test play writes a copy and not the level's own file.
  EXPECT_TRUE(editor->isWindowModified());
}

TEST_F(LevelEditorTest, ProvesALevelWinnableSavesAndWatchesTheSolution) {
  DrawSmallLevel();
  const QString path = folder.filePath(QStringLiteral("small.glv"));
  dialogs.SaveAnswers = {path};
  ASSERT_TRUE(editor->Save());
  // The answers are used in order: first save the solution beside the level, then watch it.
  questions.YesNoAnswers = {true, true};  // save the solution, then watch it
  QSignalSpy ended(editor.get(), &LevelEditor::ProofEnded);
  editor->ProveWinnable();
  ASSERT_TRUE(ended.wait(30000));
  EXPECT_TRUE(ended.front().front().toBool());

  ASSERT_TRUE(host.Watched);
  HeadlessGame start;
  // The watched script is replayed on the watched file in a headless game; it must complete the
  // level.
  ASSERT_TRUE(start.Load(LevelSource::File(host.WatchedPath.toStdString())));
  EXPECT_EQ(PlayBack(start, *host.Watched), RunOutcome::LevelComplete);
  // The solution saved beside the level names it by its bytes, and plays on it.
  std::string error;
  // small.keys is read against the level parsed from small.glv. Its header must record a completed
  // run whose tick count equals the script's length.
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
  // false as the first argument of the first ProofEnded means the autoplayer did not win.
  EXPECT_FALSE(ended.front().front().toBool());
  ASSERT_EQ(dialogs.Informations.size(), 1u);
  EXPECT_TRUE(dialogs.Informations.front().contains(QLatin1String("walled in")))
      << dialogs.Informations.front().toStdString();
}

// The problem list's row for a line of --check --all: "FILE:2:3: error: X" is
// "line 2, column 3: error: X".
QString EditorRowOf(const std::string& checkLine) {
  const QString line = QString::fromStdString(checkLine.substr(std::string("FILE").size()));
  static const QRegularExpression place(QStringLiteral("^:(\\d+):(\\d+): "));
  const auto match = place.match(line);
  if (!match.hasMatch()) return line.mid(2);
  return QStringLiteral("line %1, column %2: %3")
      .arg(match.captured(1), match.captured(2), line.mid(match.capturedLength()));
}

TEST_F(LevelEditorTest, OpensAndSavesEveryFileUneditedByteForByte) {
  for (const LevelFileCase& test : LevelFileCases()) {
    SCOPED_TRACE(test.Name);
    const QString opened = folder.filePath(QStringLiteral("opened.glv"));
    const QString saved = folder.filePath(QStringLiteral("saved.glv"));
    QFile::remove(saved);
    WriteFile(opened, test.Bytes);
    ASSERT_TRUE(editor->OpenLevel(opened));
    EXPECT_FALSE(editor->isWindowModified());
    // Files with LF line ends are checked after conversion to CR LF, so their problems cannot
    // match what the checker lists for the raw bytes. The comparison is skipped for them.
    const bool lineFeedLineEnds = HasLineFeedLineEnds(test.Bytes);
    if (!lineFeedLineEnds) {
      // The editor lists what --check --all lists, in the same order.
      QStringList expected;
      for (const std::string& line : test.Expected) expected << EditorRowOf(line);
      // A file with no problems shows this single row instead of an empty list.
      if (expected.isEmpty()) expected << QStringLiteral("No problems: the game accepts this level.");
      EXPECT_EQ(ProblemRows(), expected);
    }
    // Cleared so that the count below sees only the question asked by this case's Save As.
    questions.YesNoAsked.clear();
    questions.YesNoAnswers = {true};  // save a level the game refuses anyway
    dialogs.SaveAnswers = {saved};
    ASSERT_TRUE(editor->SaveAs());
    // The editor shows a file of LF line ends as its author drew it, and checks that.
    EXPECT_EQ(questions.YesNoAsked.size(), test.Accepted || lineFeedLineEnds ? 0u : 1u);
    // A file of LF line ends is saved as the game reads it, with CR LF.
    EXPECT_EQ(ReadFile(saved), lineFeedLineEnds ? LevelDraft::ForEditing(test.Bytes).Text() : test.Bytes);
  }
}

TEST_F(LevelEditorTest, SavingALevelTheGameRefusesAsksFirst) {
  const QString path = folder.filePath(QStringLiteral("refused.glv"));
  // A tab and an 'x' on one line; after the edit, the question reports two errors.
  WriteFile(path, "#R\tx#\r\n");
  ASSERT_TRUE(editor->OpenLevel(path));
  editor->ChooseTile('d');
  Click({1, 6});
  questions.YesNoAnswers = {false};
  EXPECT_FALSE(editor->Save());
  EXPECT_EQ(questions.YesNoAsked.back(), QStringLiteral("The game will refuse this level: 2 errors. Save anyway?"));
  // A refused save leaves the file untouched and the draft marked modified; the accepted save then
  // writes the appended 'd'.
  EXPECT_EQ(ReadFile(path), "#R\tx#\r\n");
  EXPECT_TRUE(editor->isWindowModified());
  questions.YesNoAnswers = {true};
  EXPECT_TRUE(editor->Save());
  EXPECT_EQ(ReadFile(path), "#R\tx#d\r\n");
  EXPECT_FALSE(editor->isWindowModified());
}

TEST_F(LevelEditorTest, OpeningAnotherLevelStartsAFreshView) {
  const QString first = folder.filePath(QStringLiteral("first.glv"));
  const QString second = folder.filePath(QStringLiteral("second.glv"));
  WriteFile(first, Lines({"##########", "#R 1  d  #", "##########"}));
  WriteFile(second, SmallLevel);
  ASSERT_TRUE(editor->OpenLevel(first));
  editor->ProblemList().setCurrentRow(0);
  ASSERT_TRUE(editor->Canvas().SelectedCell());
  auto* scroll = editor->findChild<QScrollArea*>();
  scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
  scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->maximum());
  editor->ChooseTile('d');
  Click({2, 4});
  ASSERT_TRUE(editor->History().canUndo());
  // The discard answer lets the second OpenLevel drop the unsaved edit without saving it.
  questions.UnsavedAnswers = {EditorQuestions::Unsaved::Discard};

  ASSERT_TRUE(editor->OpenLevel(second));
  // Selection, scroll positions, undo history and the modified flag all start fresh for the new
  // file.
  EXPECT_FALSE(editor->Canvas().SelectedCell());
  EXPECT_EQ(scroll->verticalScrollBar()->value(), 0);
  EXPECT_EQ(scroll->horizontalScrollBar()->value(), 0);
  EXPECT_FALSE(editor->History().canUndo());
  EXPECT_FALSE(editor->isWindowModified());
}

TEST_F(LevelEditorTest, TheProofRefusesADeadEndAtOnceAndShowsItsPlace) {
  const QString path = folder.filePath(QStringLiteral("nokey.glv"));
  WriteFile(path, Lines({"##########", "#R d  $  #", "#        #", "#        #", "#        #", "##########"}));
  ASSERT_TRUE(editor->OpenLevel(path));
  QSignalSpy ended(editor.get(), &LevelEditor::ProofEnded);
  editor->ProveWinnable();
  ASSERT_TRUE(ended.wait(30000));
  EXPECT_FALSE(ended.front().front().toBool());
  ASSERT_EQ(dialogs.Informations.size(), 1u);
  EXPECT_EQ(dialogs.Informations.front(),
            QStringLiteral("The autoplayer did not win the level.\n"
                           "The level can never be won: it asks for what nothing in it can give.\n"
                           "The places are listed under Problems; click one to see it."));
  const QStringList rows = ProblemRows();
  const QString proofRow = QStringLiteral("line 2, column 7: proof: Safe with no key in the level to open it");
  ASSERT_TRUE(rows.contains(proofRow)) << rows.join(QLatin1Char('\n')).toStdString();
  // Selecting the proof's row must select its cell, just as a row from the checker does.
  editor->ProblemList().setCurrentRow(static_cast<int>(rows.indexOf(proofRow)));
  EXPECT_EQ(editor->Canvas().SelectedCell(), (FileCell{2, 7}));
}

TEST_F(LevelEditorTest, TheProofsKeysAreOfferedOnlyBesideTheLevelProved) {
  DrawSmallLevel();
  const QString path = folder.filePath(QStringLiteral("small.glv"));
  dialogs.SaveAnswers = {path};
  ASSERT_TRUE(editor->Save());
  // An edit not saved: the file holds another level than the one proved.
  editor->ChooseTile('d');
  // This edit is left unsaved, so the file on disk no longer holds the level that is proved.
  Click({3, 2});
  QSignalSpy ended(editor.get(), &LevelEditor::ProofEnded);
  editor->ProveWinnable();
  ASSERT_TRUE(ended.wait(30000));
  EXPECT_TRUE(ended.front().front().toBool());
  // No keys file is written beside a level whose file differs from what was proved; only the offer
  // to watch is made.
  EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("small.keys"))));
  ASSERT_EQ(questions.YesNoAsked.size(), 1u);  // watch it, and nothing else
  EXPECT_TRUE(questions.YesNoAsked.front().endsWith(QStringLiteral("Watch it now?")));
  ASSERT_EQ(dialogs.Informations.size(), 1u);
  EXPECT_TRUE(dialogs.Informations.front().contains(QStringLiteral("save the level, then prove it again")));
}

TEST_F(LevelEditorTest, ACancelledProofSaysSo) {
  // A wide cave of scattered diamonds: more than a moment's search.
  std::vector<std::string> rows{std::string(40, '#')};
  // Line indexes divisible by 3 (0, 3, 6, 9, 12 and 15) are full of 38 diamonds each, and the rest
  // are filled with 'e'. This gives 228 diamonds before the start replaces one of them.
  for (int line = 0; line < 18; ++line) rows.push_back("#" + std::string(38, line % 3 == 0 ? 'd' : 'e') + "#");
  rows.push_back(std::string(40, '#'));
  // The start overwrites the first diamond of the first inner line.
  rows[1][1] = 'R';
  const QString path = folder.filePath(QStringLiteral("big.glv"));
  WriteFile(path, Lines(rows));
  ASSERT_TRUE(editor->OpenLevel(path));
  QSignalSpy ended(editor.get(), &LevelEditor::ProofEnded);
  editor->ProveWinnable();
  // Found by its object name right after ProveWinnable returns; its only push button is taken to
  // be the cancel button.
  auto* progress = editor->findChild<QProgressDialog*>(QStringLiteral("proofProgress"));
  ASSERT_NE(progress, nullptr);
  auto* cancel = progress->findChild<QPushButton*>();
  ASSERT_NE(cancel, nullptr);
  cancel->click();
  ASSERT_TRUE(ended.wait(30000));
  ASSERT_EQ(dialogs.Informations.size(), 1u);
  EXPECT_EQ(dialogs.Informations.front(),
            QStringLiteral("The proof was cancelled before the autoplayer won the level."));
}

TEST_F(LevelEditorTest, RefusesAFileLargerThanAnyLevelAsTheGameDoes) {
  const QString path = folder.filePath(QStringLiteral("huge.glv"));
  // 1024 * 1024 + 1 bytes, one byte over 1 MiB, the smallest size the editor refuses.
  WriteFile(path, std::string(1024 * 1024 + 1, '#'));
  EXPECT_FALSE(editor->OpenLevel(path));
  EXPECT_EQ(dialogs.Errors, Texts{QStringLiteral("Cannot open \"%1\": larger than 1 MiB, too large for a level file").arg(path)});
  // The refused file leaves the empty draft untouched.
  EXPECT_EQ(editor->Draft().Lines(), 0);
}

}  // namespace
}  // namespace gemrush
