#include "ui/MainWindow.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QUrl>
#include <QWindow>
#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "input/KeyLayout.h"
#include "input/RememberedBindings.h"
#include "play/GameTexts.h"
#include "play/KeyFile.h"
#include "play/LevelPack.h"
#include "ui/AboutPanel.h"
#include "ui/Dialogs.h"
#include "ui/DiedPanel.h"
#include "ui/FileWriting.h"
#include "ui/FormParts.h"
#include "ui/GameDriver.h"
#include "ui/InstructionsWindow.h"
#include "ui/KeysDialog.h"
#include "ui/Language.h"
#include "ui/MainMenu.h"
#include "ui/MessagePanel.h"
#include "ui/QtText.h"
#include "ui/RecordKeeper.h"
#include "ui/RecordsDialog.h"
#include "ui/RunTimer.h"
#include "ui/ScreenColours.h"
#include "ui/SolutionFiles.h"
#include "ui/ViewBox.h"
#include "ui/Zoom.h"
#include "ui/editor/LevelEditor.h"
#include "ui/editor/QtEditorQuestions.h"

namespace gemrush {

namespace {

constexpr const char* LevelFileFilter = QT_TRANSLATE_NOOP("gemrush::MainWindow", "Gemrush Levels (*.glv)");
constexpr const char* LevelFileSuffix = "glv";
// Replays are key scripts, and carry the suffix of the levels' solutions.
constexpr const char* ReplayFileFilter = QT_TRANSLATE_NOOP("gemrush::MainWindow", "Gemrush Replays (*.keys)");
constexpr const char* TestPlayTakenBack =
    QT_TRANSLATE_NOOP("gemrush::MainWindow", "Test play stopped: the game's window was given another command.");
constexpr int AboutPanelTop = 10;
constexpr Qt::WindowStates SizedByTheScreen = Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized;

}  // namespace

MainWindow::MainWindow(Dialogs& dialogs, QWidget* parent)
    : QMainWindow(parent), dialogs_(dialogs), chosenZoom_(RememberedZoom()) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(ToQString(GameName));
  setFont(PixelFont(FormFontName, FormFontPixels));
  client_ = new QWidget(this);
  FillWith(client_, Colours::Navy);
  setCentralWidget(client_);
  view_ = new ViewBox(client_);
  driver_ = new GameDriver(*this, *view_);
  driver_->SetBindings(RememberedBindings());
  // Made after the view, so drawn over it, and in this order over each other.
  aboutPanel_ = new AboutPanel(client_);
  diedPanel_ = new DiedPanel(client_);
  messagePanel_ = new MessagePanel(client_);
  // A label of its own, not the status bar's passing message, which the menus' item
  // tips wipe out while a replay goes on.
  statusLine_ = new QLabel(this);
  statusLine_->setObjectName(QStringLiteral("statusLine"));
  statusBar()->addWidget(statusLine_, 1);
  statusBar()->setSizeGripEnabled(false);
  records_ = std::make_unique<RecordKeeper>();
  WireMenus();
  WirePanels();
  WireDriver();
  runTimer_ = new RunTimer(Flow(), this);
  statusBar()->addPermanentWidget(runTimer_);
  menu_->MarkTimerShown(runTimer_->IsShown());
  client_->installEventFilter(this);
  WarnOfFewColours();
  FitToView();
}

MainWindow::~MainWindow() {
  // The driver goes before the window's parts: its keyboard reader hears every
  // event of the program, and its timers must not fire into a window half gone.
  delete driver_;
}

Session& MainWindow::Flow() { return driver_->Flow(); }

void MainWindow::WireMenus() {
  menu_ = new MainMenu(*menuBar());
  MainMenu* menu = menu_;
  menu->MarkZoom(chosenZoom_);
  connect(menu, &MainMenu::newGameChosen, this, &MainWindow::onNewGame);
  connect(menu, &MainMenu::jumpChosen, this, &MainWindow::JumpToLevel);
  connect(menu, &MainMenu::loadUserLevelChosen, this, &MainWindow::onLoadUserLevel);
  connect(menu, &MainMenu::saveReplayChosen, this, &MainWindow::onSaveReplay);
  connect(menu, &MainMenu::watchReplayChosen, this, &MainWindow::onWatchReplay);
  connect(menu, &MainMenu::stopWatchingChosen, this, &MainWindow::onStopWatching);
  connect(menu, &MainMenu::watchSolutionChosen, this, &MainWindow::onWatchSolution);
  connect(menu, &MainMenu::newLevelChosen, this, &MainWindow::onNewLevel);
  connect(menu, &MainMenu::editLevelChosen, this, &MainWindow::onEditLevel);
  connect(menu, &MainMenu::exitChosen, this, &MainWindow::onExit);
  connect(menu, &MainMenu::soundToggled, driver_, &GameDriver::SetSoundOn);
  connect(menu, &MainMenu::speedChosen, driver_, &GameDriver::SetTickInterval);
  connect(menu, &MainMenu::zoomChosen, this, &MainWindow::onZoomChosen);
  // The window's frame is known only once the window manager has framed it.
  connect(menu, &MainMenu::viewMenuOpening, this, &MainWindow::OfferZooms);
  connect(menu, &MainMenu::fullScreenToggled, this, &MainWindow::SetFullScreen);
  connect(menu, &MainMenu::keysChosen, this, &MainWindow::onKeys);
  connect(menu, &MainMenu::instructionsChosen, this, &MainWindow::showInstructions);
  connect(menu, &MainMenu::aboutChosen, this, &MainWindow::showAbout);
  connect(menu, &MainMenu::openPackChosen, this, &MainWindow::onOpenPack);
  connect(menu, &MainMenu::recordsChosen, this, &MainWindow::onShowRecords);
  connect(menu, &MainMenu::showTimerToggled, this, [this](bool on) { runTimer_->SetShown(on); });
  menu->MarkLanguage(ChosenLanguage());
  connect(menu, &MainMenu::languageChosen, this, &MainWindow::onLanguageChosen);
}

void MainWindow::WirePanels() {
  connect(aboutPanel_, &AboutPanel::homePageClicked, this, &MainWindow::openHomePage);
  connect(diedPanel_, &DiedPanel::resumeClicked, this, &MainWindow::onResumeClicked);
  connect(diedPanel_, &DiedPanel::restartClicked, this, &MainWindow::onRestartClicked);
  connect(messagePanel_, &MessagePanel::okClicked, this, &MainWindow::onMessageOkClicked);
}

void MainWindow::WireDriver() {
  connect(driver_, &GameDriver::informationRaised, this,
          [this](const QString& text) { dialogs_.ShowInformation(this, text); });
  connect(driver_, &GameDriver::readErrorRaised, this, [this](const QString& text) { dialogs_.ShowError(this, text); });
  connect(driver_, &GameDriver::flowStopped, this, &MainWindow::onFlowStopped);
  connect(driver_, &GameDriver::watchEscaped, this, &MainWindow::onStopWatching);
}

void MainWindow::WarnOfFewColours() {
  if (ScreenColours() < MinimumScreenColours) {
    dialogs_.ShowWarning(this, ToQString(GameName), GameText(texts::ColourWarning));
  }
}

void MainWindow::FitToView() {
  FitToScreen();
  if (!(windowState() & SizedByTheScreen)) CentreOnScreen();
}

void MainWindow::FitToScreen() {
  normalZoom_ = NormalZoom();
  OfferZooms();
  client_->setMinimumSize(ZoomedViewSize(normalZoom_));
  // The menu bar comes on top of the client area and the status line below it. No
  // maximum is set: one equal to the minimum tells window managers that the size
  // is fixed, and they then offer no maximise.
  layout()->activate();
  normalSize_ = minimumSizeHint();
  setMinimumSize(normalSize_);
  FitSizeToState();
  PlaceViewAndPanels();
}

QSize MainWindow::RoomForView(const QScreen& screen) const {
  const QSize frame = frameGeometry().size() - geometry().size();
  const QSize bars(0, menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
  return screen.availableGeometry().size() - frame - bars;
}

int MainWindow::NormalZoom() const {
  // A view taller than the screen would hide its lower rows out of reach, and a
  // window manager that shrinks the window would meet the window growing it back.
  const QScreen* screen = this->screen();
  if (screen == nullptr) return chosenZoom_;
  return std::min(chosenZoom_, LargestZoomThatFits(RoomForView(*screen)));
}

void MainWindow::OfferZooms() {
  menu_->MarkZoom(normalZoom_);
  const QScreen* screen = this->screen();
  for (int zoom = SmallestZoom; zoom <= LargestMenuZoom; ++zoom) {
    QString whyNot;
    if (screen != nullptr && zoom > LargestZoomThatFits(RoomForView(*screen))) {
      // What the screen keeps for itself (panels, docks) and the window's own parts
      // come on top of the view.
      const QSize needed = ZoomedViewSize(zoom) + screen->geometry().size() - RoomForView(*screen);
      whyNot = tr("%1x needs a screen of at least %2 x %3").arg(zoom).arg(needed.width()).arg(needed.height());
    }
    menu_->OfferZoom(zoom, whyNot);
  }
}

void MainWindow::OpenUserLevel(const std::string& path) {
  driver_->StopGame();
  if (Flow().LoadLevel(*driver_, LevelSource::File(path))) ResumeLevel();
  ShowFlow();
}

void MainWindow::onNewGame() {
  HandBackToEditor(tr(TestPlayTakenBack));
  HidePanels();
  if (Flow().NewGame(*driver_)) driver_->StartGame();
  ShowFlow();
}

void MainWindow::JumpToLevel(int level) {
  // Play goes on behind the box: nothing halts until the password is right.
  const QString answer = dialogs_.AskText(this, GameText(texts::PasswordCaption),
                                          ToQString(PasswordPrompt(level, TranslatedGameText)), QString());
  if (answer.isEmpty()) return;
  if (!Flow().OpensLevel(level, answer.toStdString())) {
    dialogs_.ShowInformation(this, GameText(texts::IncorrectPassword));
    return;
  }
  HandBackToEditor(tr(TestPlayTakenBack));
  driver_->StopGame();
  Flow().PlayLevel(*driver_, level);
  ResumeLevel();
  ShowFlow();
}

void MainWindow::onLoadUserLevel() {
  HandBackToEditor(tr(TestPlayTakenBack));
  driver_->StopGame();
  ShowFlow();
  const QString path = dialogs_.AskOpenFile(this, tr(LevelFileFilter), QString::fromLatin1(LevelFileSuffix));
  if (path.isEmpty()) return;
  OpenUserLevel(QFile::encodeName(path).toStdString());
}

void MainWindow::onSaveReplay() {
  // The attempt as it stands when chosen: play goes on behind the box.
  const ReplayRecorder& recorder = Flow().Recorder();
  if (!recorder.HasReplay()) {
    dialogs_.ShowInformation(this, GameText(texts::NoReplay));
    return;
  }
  const std::string text = recorder.Text();
  // Named after the level, as its solution would be.
  const std::optional<LevelSource>& inPlay = Flow().LevelInPlay();
  const QString path = dialogs_.AskSaveFile(this, tr(ReplayFileFilter), QString::fromLatin1(KeysFileSuffix),
                                            inPlay ? KeysFileOf(*inPlay) : QString());
  if (!path.isEmpty()) WriteWholeFile(this, dialogs_, path, text);
}

void MainWindow::onWatchReplay() {
  GameDriver::Hold hold(*driver_);
  const QString path = dialogs_.AskOpenFile(this, tr(ReplayFileFilter), QString::fromLatin1(KeysFileSuffix));
  if (!path.isEmpty()) WatchFile(path);
}

void MainWindow::onWatchSolution() {
  GameDriver::Hold hold(*driver_);
  const auto& inPlay = Flow().LevelInPlay();
  if (!inPlay) {
    dialogs_.ShowInformation(this, GameText(texts::NoLevelToWatch));
    return;
  }
  const QString path = SolutionOf(*inPlay);
  if (!path.isEmpty()) WatchFile(path);
}

QString MainWindow::SolutionOf(const LevelSource& level) {
  if (level.IsBuiltin()) {
    const QString path = SolutionFile(*level.Builtin());
    if (path.isEmpty()) {
      dialogs_.ShowError(this, tr("The solution of level %1 is not installed: level%1.keys is in none of %2.")
                                   .arg(*level.Builtin())
                                   .arg(SolutionFolders().join(QStringLiteral(", "))));
    }
    return path;
  }
  const QString path = KeysFileOf(level);
  if (QFileInfo::exists(path)) return path;
  dialogs_.ShowInformation(
      this, tr("There is no solution to watch: no file %1 lies beside %2.")
                .arg(QFileInfo(path).fileName(), QFileInfo(QFile::decodeName(level.NameShown().c_str())).fileName()));
  return {};
}

void MainWindow::WatchFile(const QString& path) {
  const std::optional<LevelSource> inPlay = Flow().LevelInPlay();
  if (!inPlay) {
    dialogs_.ShowInformation(this, GameText(texts::NoLevelToWatch));
    return;
  }
  std::string error;
  const auto level = LevelOfSource(*inPlay, error);
  auto keys = level ? OpenKeyFile(QFile::encodeName(path).toStdString(), *level, error) : std::nullopt;
  if (!keys) {
    dialogs_.ShowError(this, tr("Cannot watch \"%1\": %2.").arg(path, ToQString(error)));
    return;
  }
  // Keys that name no level could be meant for any: only --run plays those.
  if (!keys->Header) {
    dialogs_.ShowError(this, tr("Cannot watch \"%1\": it names no level, for its first line is no "
                                "\"# Gemrush keys of ...\" header.")
                                 .arg(path));
    return;
  }
  WatchScript(*inPlay, std::move(keys->Script), QFileInfo(path).fileName());
}

void MainWindow::WatchScript(const LevelSource& source, KeyScript script, const QString& name) {
  if (Flow().IsGameInProgress() && !dialogs_.AskYesNo(this, GameText(texts::AskStopToWatch))) return;
  // A test play gives way to the watch, and the editor comes back when it ends.
  driver_->StopGame();
  HidePanels();
  if (!Flow().Watch(*driver_, source, std::move(script))) {
    ShowFlow();
    return;
  }
  packProgress_.reset();
  watchedName_ = name;
  driver_->ArmStartDelay();
  ShowFlow();
}

void MainWindow::onShowRecords() {
  GameDriver::Hold hold(*driver_);
  RecordsDialog dialog(records_->Book(), this);
  std::optional<Record> chosen;
  connect(&dialog, &RecordsDialog::watchRequested, this, [&chosen](const Record& record) { chosen = record; });
  dialog.exec();
  if (!chosen) return;
  QString why;
  if (const auto source = WatchableSource(*chosen, why)) {
    WatchScript(*source, chosen->Script, tr("the record of %1").arg(RecordLevelName(*chosen)));
  }
}

void MainWindow::onOpenPack() {
  GameDriver::Hold hold(*driver_);
  const QString folder = dialogs_.AskFolder(this, tr("Open Level Pack"));
  if (folder.isEmpty()) return;
  const PackReading reading = ReadLevelPack(QFile::encodeName(folder).toStdString());
  if (!reading.Pack || reading.Pack->Levels.empty()) {
    dialogs_.ShowError(this,
                       reading.Pack ? tr("The pack \"%1\" holds no level.").arg(folder) : ToQString(reading.Failure));
    return;
  }
  PackProgress progress(
      QFile::encodeName(QDir(ApplicationDataFolder()).filePath(QStringLiteral("packs"))).toStdString(),
      reading.Pack->Folder);
  progress.Load();
  std::size_t start = 0;
  if (const auto next = progress.NextLevel(*reading.Pack); next && progress.HasAny()) {
    const QString question = tr("Continue \"%1\" at level %2 of %3 (%4)?")
                                 .arg(ToQString(reading.Pack->Title))
                                 .arg(*next + 1)
                                 .arg(reading.Pack->Levels.size())
                                 .arg(ToQString(reading.Pack->Levels[*next].FileName));
    if (dialogs_.AskYesNo(this, question)) start = *next;
  }
  HandBackToEditor(tr(TestPlayTakenBack));
  driver_->StopGame();
  HidePanels();
  if (Flow().PlayPack(*driver_, std::make_shared<const LevelPack>(*reading.Pack), start)) {
    packProgress_ = std::move(progress);
    ResumeLevel();
  }
  ShowFlow();
}

void MainWindow::MarkPackLevelCompleted() {
  const LevelPack* pack = Flow().PackInPlay();
  if (!pack || !packProgress_) return;
  std::string error;
  if (!packProgress_->Complete(pack->Levels[Flow().PackPlace()].FileName, error)) {
    dialogs_.ShowError(this, tr("The pack's progress could not be kept: %1").arg(ToQString(error)));
  }
}

void MainWindow::onStopWatching() {
  if (!Flow().IsWatching()) return;
  driver_->StopGame();
  Flow().StopWatching();
  ShowFlow();
  const QString stopped = ToQString(StoppedWatchingText(watchedName_.toStdString(), TranslatedGameText));
  statusLine_->setText(stopped);
  HandBackToEditor(stopped);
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
  // The game waits behind the editor's question about unsaved changes.
  GameDriver::Hold hold(*driver_);
  if (!Editor().NewLevel()) return;
  HandBackToEditor(tr(TestPlayTakenBack));
  ShowEditor();
}

void MainWindow::onEditLevel() {
  GameDriver::Hold hold(*driver_);
  const QString path = dialogs_.AskOpenFile(this, tr(LevelFileFilter), QString::fromLatin1(LevelFileSuffix));
  if (path.isEmpty() || !Editor().MayDiscardChanges() || !editor_->OpenLevel(path)) return;
  HandBackToEditor(tr(TestPlayTakenBack));
  ShowEditor();
}

void MainWindow::TestPlay(const QString& levelPath, const QString& shownPath, std::function<void(QString)> ended) {
  Editor().hide();
  show();
  raise();
  activateWindow();
  driver_->StopGame();
  const LevelSource source =
      LevelSource::File(QFile::encodeName(levelPath).toStdString(), QFile::encodeName(shownPath).toStdString());
  if (!Flow().TestPlay(*driver_, source)) {
    ShowFlow();
    ShowEditor();
    return;
  }
  editorAway_ = std::move(ended);
  HidePanels();
  driver_->ResumeLevel();
  ShowFlow();
}

void MainWindow::WatchSolution(const QString& levelPath, const QString& shownPath, const KeyScript& script) {
  Editor().hide();
  show();
  raise();
  activateWindow();
  driver_->StopGame();
  HidePanels();
  const LevelSource source =
      LevelSource::File(QFile::encodeName(levelPath).toStdString(), QFile::encodeName(shownPath).toStdString());
  if (!Flow().Watch(*driver_, source, script)) {
    ShowFlow();
    ShowEditor();
    return;
  }
  editorAway_ = [this](const QString& why) {
    ShowEditor();
    editor_->statusBar()->showMessage(why);
  };
  watchedName_ = tr("the solution");
  driver_->ArmStartDelay();
  ShowFlow();
}

void MainWindow::HandBackToEditor(const QString& why) {
  if (!editorAway_) return;
  if (Flow().IsTestPlaying()) {
    driver_->StopGame();
    Flow().EndTestPlay();
    HidePanels();
    ShowFlow();
  }
  std::exchange(editorAway_, nullptr)(why);
}

void MainWindow::onExit() {
  driver_->StopGame();
  close();
}

void MainWindow::showInstructions() {
  // Made when first asked for: the first frame needs no instructions.
  if (instructions_ == nullptr) instructions_ = new InstructionsWindow(this);
  // Read afresh each time: the user may have switched layouts since.
  instructions_->ShowKeys(PlatformKeyLayout().get(), driver_->Bindings());
  instructions_->show();
  instructions_->raise();
  instructions_->activateWindow();
}

void MainWindow::onKeys() {
  // Nothing moves while the keys are changed: the keys pressed to bind them are not
  // heard by the game, and play must not go on unsteered.
  GameDriver::Hold hold(*driver_);
  const auto layout = PlatformKeyLayout();
  KeysDialog dialog(driver_->Bindings(), layout.get(), driver_->Gamepad(), this);
  if (dialog.exec() != QDialog::Accepted) return;
  RememberBindings(dialog.Bindings());
  driver_->SetBindings(dialog.Bindings());
  if (instructions_ != nullptr && instructions_->isVisible()) {
    instructions_->ShowKeys(layout.get(), driver_->Bindings());
  }
}

void MainWindow::showAbout() {
  aboutPanel_->move(client_->width() / 2 - aboutPanel_->width() / 2, AboutPanelTop);
  const World& world = driver_->State();
  aboutPanel_->Show(world.DiamondsLeft, world.Lives);
}

void MainWindow::onLanguageChosen(const QString& code) {
  ChooseLanguage(code);
  menu_->MarkLanguage(code);
  // Every text of the window was made in the language it started with.
  dialogs_.ShowInformation(this, code.isEmpty()
                                     ? tr("The game will speak the system's language from its next start.")
                                     : tr("The game will speak %1 from its next start.").arg(LanguageName(code)));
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
  if (Flow().Restart(*driver_)) ResumeLevel();
  ShowFlow();
}

void MainWindow::onMessageOkClicked() {
  messagePanel_->hide();
  if (Flow().AcknowledgeMessage(*driver_)) ResumeLevel();
  ShowFlow();
}

void MainWindow::openHomePage() { QDesktopServices::openUrl(QUrl(ToQString(texts::HomePageAddress))); }

void MainWindow::onFlowStopped(PlayOutcome outcome) {
  completionNotes_.clear();
  switch (outcome) {
    case PlayOutcome::LevelComplete:
      completionNotes_ = records_->OfferCompletedRun(Flow());
      MarkPackLevelCompleted();
      break;
    case PlayOutcome::TestEnded: HandBackToEditor(GameText(TestResultText(Flow().TestEnd()))); return;
    case PlayOutcome::ReplayEnded:
      ShowPanel(Flow().ShownPanel());
      // Asked once the tick that ended the replay is over, not from inside it.
      QMetaObject::invokeMethod(this, &MainWindow::onReplayEnded, Qt::QueuedConnection);
      return;
    default: break;
  }
  aboutPanel_->hide();
  ShowPanel(Flow().ShownPanel());
}

void MainWindow::onReplayEnded() {
  if (!Flow().IsWatching()) return;
  const QString text = GameText(ReplayEndText(Flow().ShownPanel(), Flow().ShownMessage()));
  // A solution the level editor found hands back to the editor once watched.
  if (editorAway_) {
    driver_->StopGame();
    Flow().StopWatching();
    HidePanels();
    ShowFlow();
    HandBackToEditor(tr("Watched %1. %2").arg(watchedName_, text));
    return;
  }
  QStringList answers;
  for (const std::string_view answer : texts::ReplayEndAnswers) answers.append(GameText(answer));
  // The answers stand in the order of AfterReplay; the last (Close) for anything else.
  const int answer = std::clamp(dialogs_.AskChoice(this, text, answers), 0, static_cast<int>(answers.size()) - 1);
  const auto after = static_cast<AfterReplay>(answer);
  if (after != AfterReplay::PlayFromHere) HidePanels();
  if (Flow().AnswerReplayEnd(*driver_, after)) driver_->ArmStartDelay();
  if (after == AfterReplay::Close) driver_->StopGame();
  ShowFlow();
}

void MainWindow::ResumeLevel() {
  driver_->ResumeLevel();
  HidePanels();
}

void MainWindow::ShowPanel(Panel panel) {
  const World& world = driver_->State();
  // The died panel keeps the counts of the last death, up or not.
  diedPanel_->SetCounts(world.DiamondsLeft, world.Lives);
  switch (panel) {
    case Panel::None: return;
    case Panel::Died:
      PlacePanel(diedPanel_);
      diedPanel_->Show(world.DiamondsLeft, world.Lives);
      return;
    case Panel::Message:
      if (const auto message = Flow().ShownMessage()) {
        messagePanel_->Show(*message, completionNotes_);
        PlacePanel(messagePanel_);
      }
      return;
  }
}

void MainWindow::HidePanels() {
  diedPanel_->hide();
  messagePanel_->hide();
  aboutPanel_->hide();
}

void MainWindow::ShowFlow() {
  setWindowTitle(ToQString(Flow().Title(TranslatedGameText)));
  const bool watching = Flow().IsWatching();
  menu_->MarkWatching(watching);
  statusLine_->setText(watching ? ToQString(WatchingText(watchedName_.toStdString(), TranslatedGameText)) : QString());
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
  // Moved to another screen: the zooms it holds change.
  connect(windowHandle(), &QWindow::screenChanged, this, &MainWindow::FitToScreen, Qt::UniqueConnection);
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
  if (instructions_ != nullptr) instructions_->hide();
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
