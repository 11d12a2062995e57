/*
 * These tests cover records, level packs and the run timer. A helper plays the shipped level-1
 * solution through real key events and ticks until the level is complete. The tests then check the
 * record label's "New record" and "Record" forms, the Records dialog with its Watch button, and a
 * pack that moves to its next level and offers to continue in a new window. The run-timer label
 * and its menu setting are checked too, including that the setting survives a new window.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "WindowFixture.h"
#include "play/KeyFile.h"
#include "play/LevelPack.h"
#include "support/TempFolder.h"
#include "ui/SolutionFiles.h"

namespace gemrush {
namespace {

class Records : public WindowFixture {
 protected:
  // Holds the keys of each tick of the script, as a player's fingers would.
  void PlayKeys(const KeyScript& script) {
    for (const KeyRun& run : script.Runs) {
      // Only Tick runs drive the keys. Runs of any other kind are skipped here.
      if (run.Kind != RunKind::Tick) continue;
      for (const auto& [control, key] : Keys) {
        const bool held = run.Held.Has(control);
        // Compared with held_, only changes send an event: a press when a control becomes held, a
        // release when it stops.
        if (held != held_.Has(control)) Key(held ? QEvent::KeyPress : QEvent::KeyRelease, key);
      }
      held_ = run.Held;
      Tick(static_cast<int>(run.Count));
      // Stops once play ends or the complete panel appears, so the rest of the script is never
      // ticked into the panel.
      if (!Driver().Flow().IsGameRunning() || Shown("pnlComplete")) return;
    }
  }

  // Plays the shipped solution of level 1 from New Game to its completion.
  void CompleteLevelOneBySolution() {
    std::string error;
    // encodeName turns the QString path into the local 8-bit file name that OpenKeyFile takes as a
    // std::string.
    const auto solution = OpenKeyFile(QFile::encodeName(SolutionFile(1)).toStdString(), NumberedLevel{1}, error);
    ASSERT_TRUE(solution) << error;
    StartNewGame();
    Driver().Flow().Resume();
    PlayKeys(solution->Script);
    // Every key is released and held_ cleared, so a later PlayKeys starts from no keys held.
    for (const auto& [control, key] : Keys) Key(QEvent::KeyRelease, key);
    held_ = {};
    ASSERT_TRUE(Shown("pnlComplete"));
    Silence();
  }

  // These are the controls a script can hold and the Qt key each is sent as. GiveUp goes out as
  // Escape.
  static constexpr std::pair<Control, Qt::Key> Keys[] = {{Control::Left, Qt::Key_Left},
                                                         {Control::Up, Qt::Key_Up},
                                                         {Control::Right, Qt::Key_Right},
                                                         {Control::Down, Qt::Key_Down},
                                                         {Control::GiveUp, Qt::Key_Escape}};
  // Holds the keys pressed so far. It starts empty and is updated after each Tick run's key
  // changes.
  ControlSet held_;
};

TEST_F(Records, LevelOneBySolutionSetsARecordThatRecordsListsAndWatches) {
  CompleteLevelOneBySolution();
  EXPECT_TRUE(Text("labRecord").startsWith(QStringLiteral("New record: "))) << Text("labRecord").toStdString();
  Click("pnlComplete", "cmdOK2");
  Silence();

  // Help > Records...: the record's row, and its Watch button pressed.
  QString listed;
  // Queued before Choose opens the Records dialog, so it runs once events are processed while the
  // dialog is up.
  QTimer::singleShot(0, window.get(), [&] {
    auto* dialog = window->findChild<QDialog*>(QStringLiteral("recordsDialog"));
    ASSERT_NE(dialog, nullptr);
    auto* table = dialog->findChild<QTableWidget*>(QStringLiteral("recordsTable"));
    ASSERT_EQ(table->rowCount(), 1);
    listed = table->item(0, 0)->text() + QLatin1Char(' ') + table->item(0, 1)->text();
    dialog->findChild<QPushButton*>(QStringLiteral("watchRecord0"))->click();
  });
  dialogs.YesNoAnswers.push_back(true);  // stop the game in progress and watch
  Choose("mnuRecords");
  EXPECT_TRUE(listed.startsWith(QStringLiteral("Level 1 "))) << listed.toStdString();
  ASSERT_TRUE(Driver().Flow().IsWatching());
  Silence();
  Driver().Flow().Resume();
  // Capped at 5000 ticks, so a replay that never ends fails the test instead of hanging it.
  for (int tick = 0; tick < 5000 && Driver().Flow().IsWatching() && !Shown("pnlComplete"); ++tick) Tick();
  EXPECT_EQ(Driver().Flow().ShownMessage(), Message::LevelComplete);
  Silence();
}

TEST_F(Records, ASlowerRunKeepsTheRecordAndSaysSo) {
  CompleteLevelOneBySolution();
  const QString first = Text("labRecord");
  Click("pnlComplete", "cmdOK2");
  Silence();
  // The same keys after a pause of a few ticks: a slower run.
  StartNewGame();
  Driver().Flow().Resume();
  Tick(5);
  std::string error;
  const auto solution = OpenKeyFile(QFile::encodeName(SolutionFile(1)).toStdString(), NumberedLevel{1}, error);
  PlayKeys(solution->Script);
  ASSERT_TRUE(Shown("pnlComplete"));
  EXPECT_TRUE(Text("labRecord").startsWith(QStringLiteral("Record: "))) << Text("labRecord").toStdString();
  // The text after each prefix must be equal. For example, "Record: X" after "New record: X" shows
  // that the slower run kept the first time.
  EXPECT_EQ(Text("labRecord").mid(QStringLiteral("Record: ").size()), first.mid(QStringLiteral("New record: ").size()));
  Silence();
}

TEST_F(Records, APackGoesOnToItsNextLevelAndOffersToContinueWhereThePlayerStopped) {
  TempFolder folder;
  // A pack file gives a title line, then its level files in order, with CR LF line ends.
  folder.Write("pack.txt", "Two Steps\r\nfirst.glv\r\nsecond.glv\r\n");
  folder.Write("first.glv", "#####\r\n#Rd #\r\n#####\r\n");
  folder.Write("second.glv", "######\r\n#R d #\r\n######\r\n");
  dialogs.FolderAnswers.push_back(QString::fromStdString(folder.Path()));
  Choose("mnuOpenPack");
  Silence();
  EXPECT_EQ(window->windowTitle(), "Gemrush - Two Steps: Level 1 of 2 (first.glv)");
  EXPECT_TRUE(dialogs.Questions.empty());
  Driver().Flow().Resume();
  StepRight();
  ASSERT_TRUE(Shown("pnlComplete"));
  Click("pnlComplete", "cmdOK2");
  Silence();
  EXPECT_EQ(window->windowTitle(), "Gemrush - Two Steps: Level 2 of 2 (second.glv)");

  // Closed and opened again: the pack goes on at its second level.
  window = std::make_unique<MainWindow>(dialogs);
  window->show();
  dialogs.FolderAnswers.push_back(QString::fromStdString(folder.Path()));
  dialogs.YesNoAnswers.push_back(true);
  Choose("mnuOpenPack");
  Silence();
  ASSERT_EQ(dialogs.Questions.size(), 1u);
  EXPECT_EQ(dialogs.Questions.front(), "Continue \"Two Steps\" at level 2 of 2 (second.glv)?");
  EXPECT_EQ(window->windowTitle(), "Gemrush - Two Steps: Level 2 of 2 (second.glv)");
}

TEST_F(Records, TheTimerShowsTheRunningTimeBesideTheViewWhenChosen) {
  EXPECT_FALSE(Find<QLabel>("runTimer")->isVisible());
  Choose("mnuShowTimer");
  EXPECT_TRUE(Find<QLabel>("runTimer")->isVisible());
  StartNewGame();
  Driver().Flow().Resume();
  Tick(20);
  Driver().Flow().Stop();
  // The wait lets the label update after the stop.
  QTest::qWait(150);
  // Twenty ticks at the normal 50 ms interval make one second, shown as "0:01.00".
  EXPECT_EQ(Text("runTimer"), "20 ticks, 0:01.00");
  // Kept for the next start.
  window = std::make_unique<MainWindow>(dialogs);
  window->show();
  EXPECT_TRUE(Find<QAction>("mnuShowTimer")->isChecked());
  EXPECT_TRUE(Find<QLabel>("runTimer")->isVisible());
}

}  // namespace
}  // namespace gemrush
