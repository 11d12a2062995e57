/*
 * Supplies TfrmMain's builders for its timers, its menu bar, and three panels: About, died and
 * level complete. Each builder creates its objects, stores them in TfrmMain members, and connects
 * them to TfrmMain handlers. Menu items and speed choices are described by tables holding a
 * pointer to the handler member function and a pointer to the QAction* member. This lets one loop
 * both connect an item and store it in its field. The panels are made on client_, which must exist
 * before any Build*Panel call.
 */
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <array>

#include "ui/About.h"
#include "ui/ClickableLabel.h"
#include "ui/FormParts.h"
#include "ui/MainWindow.h"
#include "world/BuiltinLevels.h"

// Builds the parts of the main window: its timers, menus and panels.

namespace gemrush {

namespace {

// Fixed sizes of the three panels made on client_.
constexpr QSize AboutPanelSize(265, 257);
constexpr QSize DiedPanelSize(273, 105);
constexpr QSize CompletePanelSize(185, 89);

using Colours::Silver;
using Colours::White;
using Colours::Yellow;

// The About panel's fixed texts, each centred across its rectangle.
const std::array<LabelLayout, 4> AboutTexts = {{
    {"Label1", {0, 16, 265, 13}, White, "Gemrush", Bold, PartFontPixels, Qt::AlignHCenter},
    {"Label2", {0, 32, 265, 17}, White, "Version 1.2", Plain, PartFontPixels, Qt::AlignHCenter},
    {"Label4", {11, 56, 246, 17}, Yellow, "Programming: Rowan Ashdown", Plain, PartFontPixels, Qt::AlignHCenter},
    {"Label5", {11, 72, 246, 17}, Yellow, "Pictures and sound: Ilse Marwick", Plain, PartFontPixels, Qt::AlignHCenter},
}};

// A null Handler marks a separator, with Name as its object name. Item is the TfrmMain field that
// receives the created action.
struct MenuItem {
  const char* Name;
  const char* Caption;
  void (TfrmMain::*Handler)();
  QAction* TfrmMain::*Item;
};

struct SpeedChoice {
  const char* Name;
  const char* Caption;
  int Interval;
  QAction* TfrmMain::*Item;
};

// Each Item points to the TfrmMain field that receives its action. Normal is ticked at start.
const std::array<SpeedChoice, 4> SpeedChoices = {{
    {"mnuMax", "Maximum", MaximumSpeedInterval, &TfrmMain::mnuMax},
    {"mnuFast", "Fast", FastSpeedInterval, &TfrmMain::mnuFast},
    {"mnuNormal", "Normal", NormalSpeedInterval, &TfrmMain::mnuNormal},
    {"mnuSlow", "Slow", SlowSpeedInterval, &TfrmMain::mnuSlow},
}};

// Level 1 is reached through New Game.
constexpr int FirstJumpLevel = FirstLevel + 1;

QMenu* AddMenu(QMenuBar* bar, const char* name, const char* caption) {
  QMenu* menu = bar->addMenu(QString::fromUtf8(caption));
  menu->setObjectName(QString::fromLatin1(name));
  return menu;
}

// The timer is parented to owner, so it is deleted with it, and is left stopped.
QTimer* MakeTimer(QObject* owner, const char* name, int interval) {
  auto* timer = new QTimer(owner);
  timer->setObjectName(QString::fromLatin1(name));
  timer->setInterval(interval);
  return timer;
}

}  // namespace

// No timer is started here. Timer3's interval begins at Normal speed.
void TfrmMain::BuildTimers() {
  Timer1 = MakeTimer(this, "Timer1", StartDelayInterval);
  Timer3 = MakeTimer(this, "Timer3", NormalSpeedInterval);
  // A coarse timer may stretch 1 ms to several; the Maximum speed asks for 1 ms.
  Timer3->setTimerType(Qt::PreciseTimer);
  dieTimer = MakeTimer(this, "dieTimer", DeathFrameInterval);
  diedTimer = MakeTimer(this, "diedTimer", HaltedRedrawInterval);
  connect(Timer1, &QTimer::timeout, this, &TfrmMain::Timer1Timer);
  connect(Timer3, &QTimer::timeout, this, &TfrmMain::Timer3Timer);
  connect(dieTimer, &QTimer::timeout, this, &TfrmMain::dieTimerTimer);
  connect(diedTimer, &QTimer::timeout, this, &TfrmMain::diedTimerTimer);
}

void TfrmMain::BuildMenus() {
  QMenuBar* MainMenu1 = menuBar();
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  // For a separator entry, Caption and Item are ignored.
  auto addItems = [this](QMenu* menu, std::initializer_list<MenuItem> items) {
    for (const MenuItem& entry : items) {
      if (entry.Handler == nullptr) {
        menu->addSeparator()->setObjectName(QString::fromLatin1(entry.Name));
        continue;
      }
      QAction* item = menu->addAction(QString::fromUtf8(entry.Caption));
      item->setObjectName(QString::fromLatin1(entry.Name));
      connect(item, &QAction::triggered, this, entry.Handler);
      // Stores the action in the member that entry.Item names, for example mnuNewGame.
      this->*entry.Item = item;
    }
  };

  QMenu* mnuFile = AddMenu(MainMenu1, "mnuFile", "&File");
  addItems(mnuFile, {{"mnuNewGame", "&New Game", &TfrmMain::mnuNewGameClick, &TfrmMain::mnuNewGame}});
  mnuJump = mnuFile->addMenu(QStringLiteral("&Jump To Level"));
  mnuJump->setObjectName(QStringLiteral("mnuJump"));
  for (int level = FirstJumpLevel; level <= LastLevel; ++level) {
    QAction* item = mnuJump->addAction(QStringLiteral("Level &%1").arg(level));
    item->setObjectName(QStringLiteral("mnuLev%1").arg(level));
    // level is captured by value, so each item jumps to its own level.
    connect(item, &QAction::triggered, this, [this, level] { JumpToLevel(level); });
  }
  addItems(mnuFile, {{"mnuOpen", "&Load User Level", &TfrmMain::mnuOpenClick, &TfrmMain::mnuOpen},
                     {"N4", "-", nullptr, nullptr},
                     {"mnuExit", "E&xit", &TfrmMain::mnuExitClick, &TfrmMain::mnuExit}});

  QMenu* mnuOptions = AddMenu(MainMenu1, "mnuOptions", "&Options");
  addItems(mnuOptions, {{"mnuSound", "&Sound On", &TfrmMain::mnuSoundClick, &TfrmMain::mnuSound}});
  // Checkable and ticked at start.
  mnuSound->setCheckable(true);
  mnuSound->setChecked(true);
  mnuSpeed = mnuOptions->addMenu(QStringLiteral("Speed"));
  mnuSpeed->setObjectName(QStringLiteral("mnuSpeed"));
  for (const SpeedChoice& choice : SpeedChoices) {
    QAction* item = mnuSpeed->addAction(QString::fromUtf8(choice.Caption));
    item->setObjectName(QString::fromLatin1(choice.Name));
    item->setCheckable(true);
    item->setChecked(choice.Interval == NormalSpeedInterval);
    const int interval = choice.Interval;
    // The items form no group, so SpeedClick receives the item and its interval to keep the ticks.
    connect(item, &QAction::triggered, this, [this, item, interval] { SpeedClick(item, interval); });
    this->*choice.Item = item;
  }

  QMenu* mnuAbout = AddMenu(MainMenu1, "mnuAbout", "&Help");
  addItems(mnuAbout, {{"mnuInstructions", "&Instructions", &TfrmMain::mnuInstructionsClick, &TfrmMain::mnuInstructions},
                      {"N1", "-", nullptr, nullptr},
                      {"mnuAbout1", "&About", &TfrmMain::mnuAbout1Click, &TfrmMain::mnuAbout1}});
}

void TfrmMain::BuildAboutPanel() {
  pnlAbout = MakePanel(client_, "pnlAbout", AboutPanelSize);
  for (const LabelLayout& layout : AboutTexts) MakeLabel(pnlAbout, layout);
  // Made as a ClickableLabel first and then styled with StyleLabel, because MakeLabel creates a
  // plain label. A click runs Label3Click through OnClick.
  Label3 = new ClickableLabel(pnlAbout);
  StyleLabel(Label3,
             {"Label3", {16, 96, 233, 17}, Silver, HomePageAddress, Underlined, PartFontPixels, Qt::AlignHCenter});
  Label3->setCursor(Qt::PointingHandCursor);
  Label3->OnClick = [this] { Label3Click(); };
  // Left empty here and filled in later.
  lblDiamonds =
      MakeLabel(pnlAbout, {"lblDiamonds", {11, 120, 246, 17}, Yellow, "", Plain, PartFontPixels, Qt::AlignHCenter});
  lblLives = MakeLabel(pnlAbout, {"lblLives", {11, 136, 246, 17}, Yellow, "", Plain, PartFontPixels, Qt::AlignHCenter});
  cmdClose = MakeButton(pnlAbout, {"cmdClose", {104, 224, 57, 25}, "OK"});
  connect(cmdClose, &QPushButton::clicked, this, &TfrmMain::cmdCloseClick);
}

void TfrmMain::BuildDiedPanel() {
  pnlDied = MakePanel(client_, "pnlDied", DiedPanelSize);
  // Only the name, rectangle and colour are given, so the text and style take their defaults.
  lblDiamonds2 = MakeLabel(pnlDied, {"lblDiamonds2", {16, 32, 145, 17}, Yellow});
  lblLives2 = MakeLabel(pnlDied, {"lblLives2", {16, 56, 145, 17}, Yellow});
  // Resume goes to cmdTryAgainClick and Restart to cmdRestartClick.
  cmdTryAgain = MakeButton(pnlDied, {"cmdTryAgain", {168, 24, 89, 25}, "Resume"});
  cmdRestart = MakeButton(pnlDied, {"cmdRestart", {168, 56, 89, 25}, "Restart"});
  connect(cmdTryAgain, &QPushButton::clicked, this, &TfrmMain::cmdTryAgainClick);
  connect(cmdRestart, &QPushButton::clicked, this, &TfrmMain::cmdRestartClick);
}

void TfrmMain::BuildCompletePanel() {
  pnlComplete = MakePanel(client_, "pnlComplete", CompletePanelSize);
  labInfo = MakeLabel(pnlComplete,
                      {"labInfo", {8, 16, 169, 17}, White, "Level Complete", Plain, PartFontPixels, Qt::AlignHCenter});
  // The panel's OK goes to cmdOK2Click.
  cmdOK2 = MakeButton(pnlComplete, {"cmdOK2", {64, 56, 57, 25}, "OK"});
  connect(cmdOK2, &QPushButton::clicked, this, &TfrmMain::cmdOK2Click);
}

}  // namespace gemrush
