#pragma once

#include <QMainWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>

#include "checks/LevelChecks.h"
#include "solver/Report.h"
#include "ui/editor/EditorHost.h"
#include "view/SpriteSet.h"
#include "world/LevelDraft.h"

class QActionGroup;
class QLabel;
class QListWidget;
class QProgressDialog;
class QScrollArea;

namespace gemrush {

class Dialogs;
class LevelCanvas;
class ProofRunner;
struct SolverResult;

// The level editor, a window of its own: a palette of the level alphabet, the
// level drawn with the game's sprites, every problem of the level at once, test
// play in the game's window and a proof by the autoplayer that it can be won.
class LevelEditor : public QMainWindow {
  Q_OBJECT

 public:
  LevelEditor(const SpriteSet& sprites, Dialogs& dialogs, EditorQuestions& questions, EditorHost& host);
  ~LevelEditor() override;

  // Each asks first when unsaved changes would be lost; false when the author
  // cancelled or the file could not be read.
  bool NewLevel();
  bool OpenLevel(const QString& path);
  bool Save();
  bool SaveAs();
  // Asks about unsaved changes; true when they may go (saved or given up).
  bool MayDiscardChanges();

  void ChooseTile(char code);
  char ChosenTile() const { return chosen_; }
  const LevelDraft& Draft() const { return draft_; }
  const LevelReport& Report() const { return report_; }
  const QString& FilePath() const { return path_; }
  QUndoStack& History() { return history_; }
  LevelCanvas& Canvas() { return *canvas_; }
  QListWidget& ProblemList() { return *problems_; }

  void TestPlay();
  void ProveWinnable();
  // Checks the level at once rather than after the pause in painting.
  void CheckNow();

 signals:
  // A proof has ended, found or not.
  void ProofEnded(bool found);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildMenus();
  QWidget* BuildPalette();
  void SetDraft(const LevelDraft& draft, const QString& path);
  // Puts the draft as changed by one edit on the history, which applies it.
  void Commit(const LevelDraft& before, const QString& what);
  void DraftChanged();
  void ShowProblemCell(int row);
  // Writes the draft; `askFirst` asks before writing a level the game refuses.
  bool WriteTo(const QString& path, bool askFirst);
  // Asks before a level the game refuses is saved; true when it may be.
  bool MaySaveRefused();
  void ListProblems();
  // The level as it is now in a file of its own, for the game to read.
  QString WriteTestFile();
  QString LevelName() const;
  // How the game names the level: its file, or its name while it has none.
  QString ShownPath() const;
  void ProofFinished(const SolverResult& result);
  void ProofWon(const SolverResult& result);
  void ProofFailed(const SolverResult& result);
  // Whether the level's file holds exactly the level proved.
  bool FileHoldsProvedLevel() const;

  const SpriteSet& sprites_;
  Dialogs& dialogs_;
  EditorQuestions& questions_;
  EditorHost& host_;
  LevelDraft draft_;
  // The draft when the stroke under way began.
  LevelDraft strokeStart_;
  bool stroking_ = false;
  QString path_;
  char chosen_ = '#';
  LevelReport report_;
  QUndoStack history_;
  QTemporaryDir testFolder_;
  QTimer checkDelay_;
  LevelCanvas* canvas_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  QListWidget* palette_ = nullptr;
  QListWidget* problems_ = nullptr;
  QLabel* size_ = nullptr;
  ProofRunner* proof_ = nullptr;
  QProgressDialog* proofProgress_ = nullptr;
  QString proofLevelPath_;
  // The level as proved: its solution may be saved only beside a file of these bytes.
  std::string provedBytes_;
  // What the last proof found at places of the level, listed under the problems
  // until the next edit.
  std::vector<ReportLine> proofLines_;
  // The cell of each row of the problem list, if it has one.
  std::vector<std::optional<FileCell>> problemCells_;
};

}  // namespace gemrush
