#include "ui/MainWindow.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QSaveFile>
#include <QScreen>
#include <QUrl>
#include <algorithm>
#include <optional>
#include <utility>

#include "input/KeyLayout.h"
#include "play/KeyFile.h"

#include "ui/AboutPanel.h"
#include "ui/Dialogs.h"
#include "ui/DiedPanel.h"
#include "ui/FormParts.h"
#include "ui/GameDriver.h"
#include "ui/InstructionsWindow.h"
#include "ui/MainMenu.h"
#include "ui/MessagePanel.h"
#include "ui/QtText.h"
#include "ui/ScreenColours.h"
#include "ui/SolutionFiles.h"
#include "ui/ViewBox.h"
#include "ui/Zoom.h"
#include "ui/editor/LevelEditor.h"
#include "ui/editor/QtEditorQuestions.h"

namespace gemrush {

namespace {

constexpr const char* WindowCaption = "Gemrush";
constexpr const char* ColourWarning = "Warning! This game requires a color setting of high color (or above).";
constexpr const char* IncorrectPassword = "Incorrect Password";
constexpr const char* LevelFileFilter = "Gemrush Levels (*.glv)";
constexpr const char* LevelFileSuffix = "glv";
// Replays are key scripts, and carry the suffix of the levels' solutions.
constexpr const char* ReplayFileFilter = "Gemrush Replays (*.keys)";
constexpr const char* ReplayFileSuffix = "keys";
constexpr const char* NoReplay = "There is no attempt to save: no level has been played yet.";
constexpr const char* NoLevelToWatch = "There is no level in play to watch a replay on.";
constexpr const char* NoBuiltinLevel =
    "There is no built-in level in play: a solution is watched on the level in play.";
constexpr int AboutPanelTop = 10;
constexpr Qt::WindowStates SizedByTheScreen = Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized;

// The level in play: a built-in level, a user level's file, or none before the first.
std::optional<LevelSource> LevelInPlay(const World& world) {
  if (world.CurrentLevel != 0) return LevelSource{world.CurrentLevel, {}};
  if (!world.UserLevelFile.empty()) return LevelSource{0, world.UserLevelFile};
  return std::nullopt;
}

QString WatchingEndedText(RunOutcome outcome) {
  switch (outcome) {
    case RunOutcome::LevelComplete: return QStringLiteral("End of the replay: the level is complete.");
    case RunOutcome::Died: return QStringLiteral("End of the replay: the player died.");
    case RunOutcome::Running:
    case RunOutcome::NotReady: break;
  }
  return QStringLiteral("End of the replay.");
}

}  // namespace

MainWindow::MainWindow(Dialogs& dialogs, QWidget* parent)
    : QMainWindow(parent), dialogs_(dialogs), chosenZoom_(RememberedZoom()) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(QString::fromLatin1(WindowCaption));
  setFont(PixelFont(FormFontName, FormFontPixels));
  client_ = new QWidget(this);
  FillWith(client_, Colours::Navy);
  setCentralWidget(client_);
  view_ = new ViewBox(client_);
  driver_ = new GameDriver(*this, *view_);
  // Made after the view, so drawn over it, and in this order over each other.
  aboutPanel_ = new AboutPanel(client_);
  diedPanel_ = new DiedPanel(client_);
  messagePanel_ = new MessagePanel(client_);
  instructions_ = new InstructionsWindow(this);
  WireMenus();
  WirePanels();
  WireDriver();
  client_->installEventFilter(this);
  WarnOfFewColours();
  FitToView();
}

MainWindow::~MainWindow() {
  // The driver goes before the window's parts: its keyboard reader hears every
  // event of the program, and its timers must not fire into a window half gone.
  delete driver_;
}

void MainWindow::WireMenus() {
  menu_ = new MainMenu(*menuBar());
  MainMenu* menu = menu_;
  menu->MarkZoom(chosenZoom_);
  connect(menu, &MainMenu::newGameChosen, this, &MainWindow::onNewGame);
  connect(menu, &MainMenu::jumpChosen, this, &MainWindow::JumpToLevel);
  connect(menu, &MainMenu::loadUserLevelChosen, this, &MainWindow::onLoadUserLevel);
  connect(menu, &MainMenu::saveReplayChosen, this, &MainWindow::onSaveReplay);
  connect(menu, &MainMenu::watchReplayChosen, this, &MainWindow::onWatchReplay);
  connect(menu, &MainMenu::watchSolutionChosen, this, &MainWindow::onWatchSolution);
  connect(menu, &MainMenu::newLevelChosen, this, &MainWindow::onNewLevel);
  connect(menu, &MainMenu::editLevelChosen, this, &MainWindow::onEditLevel);
  // A menu command takes the window back from a test play; the editor stays open.
  connect(menu, &MainMenu::commandChosen, this, [this] { testEnded_ = nullptr; });
  // Any menu command stops a replay being watched, before the command runs.
  connect(menu, &MainMenu::commandChosen, driver_, &GameDriver::StopWatching);
  connect(menu, &MainMenu::exitChosen, this, &MainWindow::onExit);
  connect(menu, &MainMenu::soundToggled, driver_, &GameDriver::SetSoundOn);
  connect(menu, &MainMenu::speedChosen, driver_, &GameDriver::SetTickInterval);
  connect(menu, &MainMenu::zoomChosen, this, &MainWindow::onZoomChosen);
  connect(menu, &MainMenu::fullScreenToggled, this, &MainWindow::SetFullScreen);
  connect(menu, &MainMenu::instructionsChosen, this, &MainWindow::showInstructions);
  connect(menu, &MainMenu::aboutChosen, this, &MainWindow::showAbout);
}

void MainWindow::WirePanels() {
  connect(aboutPanel_, &AboutPanel::homePageClicked, this, &MainWindow::openHomePage);
  connect(diedPanel_, &DiedPanel::resumeClicked, this, &MainWindow::onResumeClicked);
  connect(diedPanel_, &DiedPanel::restartClicked, this, &MainWindow::onRestartClicked);
  connect(messagePanel_, &MessagePanel::okClicked, this, &MainWindow::onMessageOkClicked);
}

void MainWindow::WireDriver() {
  connect(driver_, &GameDriver::titleChanged, this, &QWidget::setWindowTitle);
  connect(driver_, &GameDriver::informationRaised, this,
          [this](const QString& text) { dialogs_.ShowInformation(this, text); });
  connect(driver_, &GameDriver::readErrorRaised, this, [this](const QString& text) { dialogs_.ShowError(this, text); });
  connect(driver_, &GameDriver::deathShown, this, &MainWindow::onDeathShown);
  connect(driver_, &GameDriver::levelCompleted, this, &MainWindow::onLevelCompleted);
  // Told once the tick that ended the replay is over, not from inside it.
  connect(
      driver_, &GameDriver::watchingEnded, this,
      [this](RunOutcome outcome) {
        dialogs_.ShowInformation(this, WatchingEndedText(outcome));
        // A solution the editor found hands back to the editor once watched.
        if (std::exchange(editorAwayWatching_, false)) ShowEditor();
      },
      Qt::QueuedConnection);
}

void MainWindow::WarnOfFewColours() {
  if (ScreenColours() < MinimumScreenColours) {
    dialogs_.ShowWarning(this, QString::fromLatin1(WindowCaption), QString::fromLatin1(ColourWarning));
  }
}

void MainWindow::FitToView() {
  normalZoom_ = NormalZoom();
  client_->setMinimumSize(ZoomedViewSize(normalZoom_));
  // The menu bar comes on top of the client area. No maximum is set: one equal to
  // the minimum tells window managers that the size is fixed, and they then offer
  // no maximise.
  layout()->activate();
  normalSize_ = minimumSizeHint();
  setMinimumSize(normalSize_);
  FitSizeToState();
  PlaceViewAndPanels();
  if (!(windowState() & SizedByTheScreen)) CentreOnScreen();
}

int MainWindow::NormalZoom() const {
  // A view taller than the screen would hide its lower rows out of reach, and a
  // window manager that shrinks the window would meet the window growing it back.
  const QScreen* screen = this->screen();
  if (screen == nullptr) return chosenZoom_;
  const QSize frame = frameGeometry().size() - geometry().size();
  const QSize room = screen->availableGeometry().size() - frame - QSize(0, menuBar()->sizeHint().height());
  return std::min(chosenZoom_, LargestZoomThatFits(room));
}

void MainWindow::OpenUserLevel(const std::string& path) {
  if (driver_->LoadUserLevel(path)) ResumeLevel();
}

void MainWindow::onNewGame() {
  HidePanels();
  driver_->NewGame();
}

void MainWindow::JumpToLevel(int level) {
  // Play goes on behind the box: nothing halts until the password is right.
  const QString answer = dialogs_.AskText(this, QStringLiteral("Password"),
                                          QStringLiteral("Enter Password (Level %1)").arg(level), QString());
  if (answer.isEmpty()) return;
  if (!driver_->OpensLevel(level, answer.toStdString())) {
    dialogs_.ShowInformation(this, QString::fromLatin1(IncorrectPassword));
    return;
  }
  driver_->StopGame();
  driver_->PlayLevel(level);
  ResumeLevel();
}

void MainWindow::onLoadUserLevel() {
  driver_->StopGame();
  const QString path =
      dialogs_.AskOpenFile(this, QString::fromLatin1(LevelFileFilter), QString::fromLatin1(LevelFileSuffix));
  if (path.isEmpty()) return;
  OpenUserLevel(QFile::encodeName(path).toStdString());
}

void MainWindow::onSaveReplay() {
  // The attempt as it stands when chosen: play goes on behind the box.
  const ReplayRecorder& recorder = driver_->Recorder();
  if (!recorder.HasReplay()) {
    dialogs_.ShowInformation(this, QString::fromLatin1(NoReplay));
    return;
  }
  const std::string text = recorder.Text();
  const QString path =
      dialogs_.AskSaveFile(this, QString::fromLatin1(ReplayFileFilter), QString::fromLatin1(ReplayFileSuffix));
  if (path.isEmpty()) return;
  // Written whole or not at all: a failed save leaves an older replay as it was.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), static_cast<qint64>(text.size())) < 0 ||
      !file.commit()) {
    dialogs_.ShowError(this, QStringLiteral("Cannot write \"%1\": %2").arg(path, file.errorString()));
  }
}

void MainWindow::onWatchReplay() {
  driver_->StopGame();
  const QString path =
      dialogs_.AskOpenFile(this, QString::fromLatin1(ReplayFileFilter), QString::fromLatin1(ReplayFileSuffix));
  if (path.isEmpty()) return;
  Watch(path);
}

void MainWindow::onWatchSolution() {
  driver_->StopGame();
  const int level = driver_->State().CurrentLevel;
  if (level == 0) {
    dialogs_.ShowInformation(this, QString::fromLatin1(NoBuiltinLevel));
    return;
  }
  const QString path = SolutionFile(level);
  if (path.isEmpty()) {
    dialogs_.ShowError(this, QStringLiteral("The solution of level %1 is not installed: level%1.keys is in none of %2.")
                                 .arg(level)
                                 .arg(SolutionFolders().join(QStringLiteral(", "))));
    return;
  }
  Watch(path);
}

void MainWindow::Watch(const QString& path) {
  const auto inPlay = LevelInPlay(driver_->State());
  if (!inPlay) {
    dialogs_.ShowInformation(this, QString::fromLatin1(NoLevelToWatch));
    return;
  }
  std::string error;
  const auto level = LevelOfSource(*inPlay, error);
  auto keys = level ? OpenKeyFile(QFile::encodeName(path).toStdString(), *level, error) : std::nullopt;
  if (!keys) {
    dialogs_.ShowError(this, QStringLiteral("Cannot watch \"%1\": %2.").arg(path, ToQString(error)));
    return;
  }
  // Keys that name no level could be meant for any: only --run plays those.
  if (!keys->Header) {
    dialogs_.ShowError(this, QStringLiteral("Cannot watch \"%1\": it names no level, for its first line is no "
                                            "\"# Gemrush keys of ...\" header.")
                                 .arg(path));
    return;
  }
  // Played from the level laid afresh, as it was recorded.
  if (inPlay->Level != 0) {
    driver_->PlayLevel(inPlay->Level);
  } else if (!driver_->LoadUserLevel(inPlay->Path)) {
    return;
  }
  HidePanels();
  driver_->Watch(std::move(keys->Script));
}

LevelEditor& MainWindow::Editor() {
  if (!editor_) {
    if (editorQuestions_ == nullptr) {
      ownEditorQuestions_ = std::make_unique<QtEditorQuestions>();
      editorQuestions_ = ownEditorQuestions_.get();
    }
    editor_ = std::make_unique<LevelEditor>(driver_->Sprites(), dialogs_, *editorQuestions_, *this);
  }
  return *editor_;
}

void MainWindow::ShowEditor() {
  Editor().show();
  editor_->raise();
  editor_->activateWindow();
}

void MainWindow::onNewLevel() {
  if (Editor().NewLevel()) ShowEditor();
}

void MainWindow::onEditLevel() {
  const QString path =
      dialogs_.AskOpenFile(this, QString::fromLatin1(LevelFileFilter), QString::fromLatin1(LevelFileSuffix));
  if (path.isEmpty() || !Editor().MayDiscardChanges()) return;
  if (editor_->OpenLevel(path)) ShowEditor();
}

void MainWindow::TestPlay(const QString& levelPath, std::function<void()> ended) {
  Editor().hide();
  show();
  raise();
  activateWindow();
  testEnded_ = std::move(ended);
  OpenUserLevel(QFile::encodeName(levelPath).toStdString());
}

bool MainWindow::EndTestPlay() {
  if (!testEnded_) return false;
  driver_->StopGame();
  HidePanels();
  const auto ended = std::move(testEnded_);
  testEnded_ = nullptr;
  ended();
  return true;
}

void MainWindow::WatchSolution(const QString& levelPath, const KeyScript& script) {
  Editor().hide();
  show();
  raise();
  activateWindow();
  if (!driver_->LoadUserLevel(QFile::encodeName(levelPath).toStdString())) {
    ShowEditor();
    return;
  }
  HidePanels();
  editorAwayWatching_ = true;
  driver_->Watch(script);
}

void MainWindow::onExit() {
  driver_->StopGame();
  close();
}

void MainWindow::showInstructions() {
  // Read afresh each time: the user may have switched layouts since.
  instructions_->ShowKeys(PlatformKeyLayout().get());
  instructions_->show();
  instructions_->raise();
  instructions_->activateWindow();
}

void MainWindow::showAbout() {
  aboutPanel_->move(client_->width() / 2 - aboutPanel_->width() / 2, AboutPanelTop);
  const World& world = driver_->State();
  aboutPanel_->Show(world.DiamondsLeft, world.Lives);
}

void MainWindow::onZoomChosen(int zoom) {
  chosenZoom_ = zoom;
  RememberZoom(zoom);
  FitToView();
}

void MainWindow::SetFullScreen(bool on) {
  if (on != isFullScreen()) setWindowState(windowState() ^ Qt::WindowFullScreen);
}

void MainWindow::onResumeClicked() { ResumeLevel(); }

void MainWindow::onRestartClicked() {
  // A user level's file that has gone missing leaves the died panel up.
  if (driver_->Restart()) ResumeLevel();
}

void MainWindow::onMessageOkClicked() {
  messagePanel_->hide();
  switch (driver_->AcknowledgeMessage()) {
    case MessageOutcome::NextLevelLaid: ResumeLevel(); break;
    case MessageOutcome::Halted: break;
  }
}

void MainWindow::openHomePage() { QDesktopServices::openUrl(QUrl(QString::fromLatin1(HomePageAddress))); }

void MainWindow::onDeathShown(DeathOutcome outcome) {
  if (EndTestPlay()) return;
  aboutPanel_->hide();
  const World& world = driver_->State();
  switch (outcome) {
    case DeathOutcome::DiedPanel:
      PlacePanel(diedPanel_);
      diedPanel_->Show(world.DiamondsLeft, world.Lives);
      break;
    case DeathOutcome::GameOver:
      // The died panel keeps the counts of the last death, up or not.
      diedPanel_->SetCounts(world.DiamondsLeft, world.Lives);
      ShowMessage(Message::GameOver);
      break;
  }
}

void MainWindow::onLevelCompleted(Message message) {
  if (!EndTestPlay()) ShowMessage(message);
}

void MainWindow::ResumeLevel() {
  driver_->ResumeLevel();
  HidePanels();
}

void MainWindow::ShowMessage(Message message) {
  PlacePanel(messagePanel_);
  messagePanel_->Show(message);
}

void MainWindow::HidePanels() {
  diedPanel_->hide();
  messagePanel_->hide();
  aboutPanel_->hide();
}

void MainWindow::FitSizeToState() {
  if (windowState() & SizedByTheScreen) return;
  if (size() != normalSize_) resize(normalSize_);
}

void MainWindow::CentreOnScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->geometry();
  move(area.width() / 2 - frameGeometry().width() / 2, area.height() / 2 - frameGeometry().height() / 2);
}

void MainWindow::PlaceViewAndPanels() {
  view_->SetZoom(windowState() & SizedByTheScreen ? LargestZoomThatFits(client_->size()) : normalZoom_);
  view_->move(client_->width() / 2 - view_->width() / 2, client_->height() / 2 - view_->height() / 2);
  // The about panel is placed (and counts) afresh as if opened again.
  if (aboutPanel_->isVisible()) showAbout();
  if (diedPanel_->isVisible()) PlacePanel(diedPanel_);
  if (messagePanel_->isVisible()) PlacePanel(messagePanel_);
}

void MainWindow::PlacePanel(QWidget* panel) const {
  panel->move(client_->width() / 2 - panel->width() / 2, client_->height() / 4 - panel->height() / 2);
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Only the window's first showing greets with the about panel, not a restore.
  if (!event->spontaneous()) showAbout();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The editor's unsaved level would go with the program.
  if (editor_ && !editor_->MayDiscardChanges()) {
    event->ignore();
    return;
  }
  if (editor_) editor_->hide();
  driver_->StopGame();
  instructions_->hide();
  event->accept();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // Judged on a resize, never on a state change alone: a window manager restoring a
  // maximised window reports the state first and the restored place after it, and a
  // resize asked for in between would put the window where the maximised one was.
  // Some report the resize before the state that explains it: judging after the
  // events already queued gives that state the chance to arrive first.
  QMetaObject::invokeMethod(this, &MainWindow::FitSizeToState, Qt::QueuedConnection);
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  // The window manager may change the state on its own (its own full-screen key).
  menu_->MarkFullScreen(isFullScreen());
  // A client area resized before the state that explains it arrived.
  PlaceViewAndPanels();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == client_ && event->type() == QEvent::Resize) PlaceViewAndPanels();
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace gemrush
