#pragma once

#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "play/LevelSource.h"
#include "play/Session.h"
#include "ui/editor/EditorHost.h"

class QLabel;
class QScreen;

namespace gemrush {

class AboutPanel;
class DiedPanel;
class Dialogs;
class GameDriver;
class InstructionsWindow;
class LevelEditor;
class MainMenu;
class MessagePanel;
class RecordKeeper;
class RunTimer;
class ViewBox;

// The main window frmMain: the view in the middle of a navy client area, the menus,
// the about, died and message panels over the view, and the modal boxes. The game
// itself runs in its driver; the window turns menu choices and button clicks into
// the driver's operations and shows what they come to.
class MainWindow : public QMainWindow, public EditorHost {
  Q_OBJECT

 public:
  explicit MainWindow(Dialogs& dialogs, QWidget* parent = nullptr);
  ~MainWindow() override;

  // Loads a user level chosen already, as Load User Level does after its dialog.
  void OpenUserLevel(const std::string& path);

  GameDriver& Driver() { return *driver_; }
  Session& Flow();
  const GameDriver& Driver() const { return *driver_; }

  // The level editor, a window of its own, made when first asked for.
  LevelEditor& Editor();
  // The editor asks these instead of message boxes (tests answer from a script).
  void UseEditorQuestions(EditorQuestions& questions) { editorQuestions_ = &questions; }
  // What the editor asks of the game: the editor steps aside while the game plays
  // its level, and comes back when a death, the completion or a command of the
  // window's own ends the test, or when its solution has been watched.
  void TestPlay(const QString& levelPath, const QString& shownPath, std::function<void(QString)> ended) override;
  void WatchSolution(const QString& levelPath, const QString& shownPath, const KeyScript& script) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void WireMenus();
  void WirePanels();
  void WireDriver();
  void WarnOfFewColours();
  // The client area of a window that is neither maximised nor full screen is
  // exactly the view at its zoom, and the window stands in the middle of the screen.
  void FitToView();
  // The same on the screen the window is on, wherever on it the window stands.
  void FitToScreen();
  // The room the screen leaves the view of a window neither maximised nor full
  // screen: its free area less the window's frame, menu bar and status line.
  QSize RoomForView(const QScreen& screen) const;
  // The zoom chosen, or the largest the screen holds when it cannot hold that.
  int NormalZoom() const;
  // The View menu offers the zooms the screen holds, the others greyed out with
  // the screen they need, and marks the zoom the view is shown at.
  void OfferZooms();

  // The menus' choices.
  void onNewGame();
  void JumpToLevel(int level);
  void onLoadUserLevel();
  void onSaveReplay();
  // Both refuse a replay of a level other than the one in play, and leave the game
  // exactly as it was when the watch does not begin.
  void onWatchReplay();
  void onWatchSolution();
  // The key file beside a level file, or the installed solution of a built-in one.
  QString SolutionOf(const LevelSource& level);
  void WatchFile(const QString& path);
  void onStopWatching();
  void onNewLevel();
  void onEditLevel();
  void ShowEditor();
  // Hands play back to the level editor, if it is away (a test play, or a watch of
  // its level), with a line for its status bar.
  void HandBackToEditor(const QString& why);
  void onExit();
  void showInstructions();
  // Options > Keys...: the bindings chosen are kept, and in force at once.
  void onKeys();
  void showAbout();
  void onZoomChosen(int zoom);
  // Kept for the next start.
  void onLanguageChosen(const QString& code);
  // Leaves a maximised window maximised underneath.
  void SetFullScreen(bool on);

  // The panels' buttons and the home page link.
  void onResumeClicked();
  void onRestartClicked();
  void onMessageOkClicked();
  void openHomePage();
  void onOpenPack();
  void onShowRecords();
  // A level of a pack completed: the pack's progress remembers it.
  void MarkPackLevelCompleted();
  // Watches `script` on `source`, asking first when a game is in progress; `name` is
  // what the status line calls it.
  void WatchScript(const LevelSource& source, KeyScript script, const QString& name);

  // What the driver announces: play has halted on an outcome of the flow.
  void onFlowStopped(PlayOutcome outcome);
  void onReplayEnded();

  // Play goes on from the start of the level, the panels gone.
  void ResumeLevel();
  // The panel the flow shows, or none.
  void ShowPanel(Panel panel);
  void HidePanels();
  // The title, the Stop Watching item and the status line, as the flow stands.
  void ShowFlow();

  // The user sizes nothing, but a maximised window spreads the navy around the view:
  // a window that is neither maximised nor full screen is put back to its own size.
  void FitSizeToState();
  void CentreOnScreen();
  // The view stays centred in the client area, and so do the panels that are up. A
  // maximised or full-screen window shows the view as large as it holds in whole
  // factors, whatever the zoom chosen for the normal window.
  void PlaceViewAndPanels();
  // Both message panels sit centred across, a quarter of the way down.
  void PlacePanel(QWidget* panel) const;

  Dialogs& dialogs_;
  QWidget* client_ = nullptr;
  MainMenu* menu_ = nullptr;
  ViewBox* view_ = nullptr;
  GameDriver* driver_ = nullptr;
  AboutPanel* aboutPanel_ = nullptr;
  DiedPanel* diedPanel_ = nullptr;
  MessagePanel* messagePanel_ = nullptr;
  // Made when first shown.
  InstructionsWindow* instructions_ = nullptr;
  // What the flow is doing beyond play: watching, or why a watch stopped.
  QLabel* statusLine_ = nullptr;
  RunTimer* runTimer_ = nullptr;
  std::unique_ptr<RecordKeeper> records_;
  // The progress of the pack in play, if one is.
  std::optional<PackProgress> packProgress_;
  // What the Level Complete panel says under its message.
  QStringList completionNotes_;
  std::unique_ptr<EditorQuestions> ownEditorQuestions_;
  EditorQuestions* editorQuestions_ = nullptr;
  std::unique_ptr<LevelEditor> editor_;
  // Set while the editor is away, its level tried out or its solution watched: what
  // brings it back.
  std::function<void(QString)> editorAway_;
  // The key file watched, as the status line names it.
  QString watchedName_;
  // The window's size when neither maximised nor full screen: the view and the menu bar.
  QSize normalSize_;
  // As chosen in the View menu (and remembered), whether the screen holds it or not.
  int chosenZoom_ = 1;
  // The zoom of the window when neither maximised nor full screen.
  int normalZoom_ = 1;
};

}  // namespace gemrush
