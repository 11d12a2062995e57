#include "ui/MainWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>

#include "input/KeyboardReader.h"
#include "ui/Dialogs.h"
#include "ui/FormParts.h"
#include "ui/Instructions.h"
#include "ui/QtText.h"
#include "ui/ScreenColours.h"
#include "ui/SpriteLoader.h"
#include "ui/ViewBox.h"
#include "view/Renderer.h"
#include "world/BuiltinLevels.h"

namespace gemrush {

namespace {

constexpr const char* ColourWarning = "Warning! This game requires a color setting of high color (or above).";

}  // namespace

TfrmMain::TfrmMain(Dialogs& dialogs, QWidget* parent)
    : QMainWindow(parent), dialogs_(dialogs), sprites_(std::make_unique<SpriteSet>()), cues_(this) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(QStringLiteral("Gemrush"));
  setFont(PixelFont(FormFontName, FormFontPixels));
  client_ = new QWidget(this);
  FillWith(client_, Colours::Navy);
  setCentralWidget(client_);
  picView = new ViewBox(buffer_, client_);
  BuildTimers();
  BuildMenus();
  BuildAboutPanel();
  BuildDiedPanel();
  BuildCompletePanel();
  client_->installEventFilter(this);
  FormCreate();
  frmInstructions = new TfrmInstructions(this);
}

TfrmMain::~TfrmMain() { FormDestroy(); }

void TfrmMain::FormCreate() {
  cues_.SetSoundOn(true);
  keyboard_ = new KeyboardReader(this);
  keyboard_->Watch(this);
  if (ScreenColours() < MinimumScreenColours) {
    dialogs_.ShowWarning(this, QStringLiteral("Gemrush"), QString::fromLatin1(ColourWarning));
  }
  client_->setMinimumSize(picView->size());
  // The client area is exactly the view; the menu bar comes on top of it. No
  // maximum is set: one equal to the minimum tells window managers that the size is
  // fixed, and they then offer no maximise.
  layout()->activate();
  normalSize_ = minimumSizeHint();
  setMinimumSize(normalSize_);
  FitSizeToState();
  FormResize();
  CentreOnScreen();
  LoadSprites(*sprites_);
  GameRunning = false;
  world_.DiedOnSkull = false;
  world_.DiedUnderRock = false;
}

void TfrmMain::FormDestroy() {
  StopGame();
  keyboard_->StopWatching();
}

void TfrmMain::FitSizeToState() {
  constexpr Qt::WindowStates SizedByTheScreen = Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized;
  if (windowState() & SizedByTheScreen) return;
  if (size() != normalSize_) resize(normalSize_);
}

void TfrmMain::CentreOnScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->geometry();
  move(area.width() / 2 - frameGeometry().width() / 2, area.height() / 2 - frameGeometry().height() / 2);
}

void TfrmMain::FormResize() {
  picView->move(client_->width() / 2 - picView->width() / 2, client_->height() / 2 - picView->height() / 2);
  if (pnlAbout->isVisible()) mnuAbout1Click();
  if (pnlDied->isVisible()) PlacePanel(pnlDied);
  if (pnlComplete->isVisible()) PlacePanel(pnlComplete);
}

void TfrmMain::PlacePanel(QWidget* panel) const {
  panel->move(client_->width() / 2 - panel->width() / 2, client_->height() / 4 - panel->height() / 2);
}

void TfrmMain::HidePanels() {
  pnlDied->hide();
  pnlComplete->hide();
  pnlAbout->hide();
}

void TfrmMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Only the window's first showing greets with the about panel, not a restore.
  if (!event->spontaneous()) mnuAbout1Click();
}

void TfrmMain::closeEvent(QCloseEvent* event) {
  StopGame();
  frmInstructions->hide();
  event->accept();
}

void TfrmMain::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // Judged on a resize, never on a state change alone: a window manager restoring a
  // maximised window reports the state first and the restored place after it, and a
  // resize asked for in between would put the window where the maximised one was.
  // Some report the resize before the state that explains it: judging after the
  // events already queued gives that state the chance to arrive first.
  QMetaObject::invokeMethod(this, &TfrmMain::FitSizeToState, Qt::QueuedConnection);
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
  if (watched == client_ && event->type() == QEvent::Resize) FormResize();
  return QMainWindow::eventFilter(watched, event);
}

void TfrmMain::SetTitle(std::string_view title) { setWindowTitle(ToQString(title)); }

void TfrmMain::ShowInformation(std::string_view text) { dialogs_.ShowInformation(this, ToQString(text)); }

void TfrmMain::ShowReadError(std::string_view text) { dialogs_.ShowError(this, ToQString(text)); }

void TfrmMain::PlayCue(Cue cue) { cues_.Play(cue); }


void TfrmMain::ShowFrame(FrameKind kind) {
  DrawView(world_, *sprites_, buffer_, kind);
  picView->ShowFrame();
}

}  // namespace gemrush
