/*
 * Builds the menu bar's four menus and turns each item into a MainMenu signal, leaving every
 * decision to whatever connects to them. Zoom and language items sit in QActionGroups, and
 * MarkZoom and MarkLanguage set their marks from each item's data. Speed items have no group, so
 * ChooseSpeed keeps their marks by hand. The window calls the Mark methods, OfferZoom and
 * MarkWatching to bring marks and enabled states in line with changes made elsewhere. Every item
 * and menu gets an object name so it can be found by name. Captions come from GameText or tr.
 */
#include "ui/MainMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <array>

#include "play/GameTexts.h"
#include "play/TimerIntervals.h"
#include "ui/Language.h"
#include "ui/QtText.h"
#include "ui/Zoom.h"
#include "world/BuiltinLevels.h"

namespace gemrush {

namespace {

// Name is the item's object name. TickInterval is what speedChosen carries when the item is
// picked.
struct SpeedChoice {
  const char* Name;
  int TickInterval;
};

// In the order of the game's speed names.
const std::array<SpeedChoice, 4> SpeedChoices = {{
    {"mnuMax", MaximumSpeedInterval},
    {"mnuFast", FastSpeedInterval},
    {"mnuNormal", NormalSpeedInterval},
    {"mnuSlow", SlowSpeedInterval},
}};

// Level 1 is reached through New Game.
constexpr int FirstJumpLevel = FirstLevel + 1;

// Sets the object name right after creating the menu so it can be found by name.
QMenu* AddMenu(QMenuBar& bar, const char* name, const QString& caption) {
  QMenu* menu = bar.addMenu(caption);
  menu->setObjectName(QString::fromLatin1(name));
  return menu;
}

QMenu* AddSubmenu(QMenu* menu, const char* name, const QString& caption) {
  QMenu* submenu = menu->addMenu(caption);
  submenu->setObjectName(QString::fromLatin1(name));
  return submenu;
}

}  // namespace

// This overload takes names built at run time, such as "mnuLev5".
QAction* MainMenu::AddItem(QMenu* menu, const QString& name, const QString& caption) {
  QAction* item = menu->addAction(caption);
  item->setObjectName(name);
  return item;
}

// Converts a fixed Latin-1 name and delegates to the QString overload.
QAction* MainMenu::AddItem(QMenu* menu, const char* name, const QString& caption) {
  return AddItem(menu, QString::fromLatin1(name), caption);
}

// Parented to the bar, so it is deleted with it. The order of the Build calls fixes the menus'
// order from left to right.
MainMenu::MainMenu(QMenuBar& bar) : QObject(&bar) {
  bar.setObjectName(QStringLiteral("MainMenu1"));
  BuildFileMenu(bar);
  BuildOptionsMenu(bar);
  BuildViewMenu(bar);
  BuildHelpMenu(bar);
}

void MainMenu::BuildFileMenu(QMenuBar& bar) {
  QMenu* file = AddMenu(bar, "mnuFile", GameText(texts::MenuFile));
  connect(AddItem(file, "mnuNewGame", GameText(texts::MenuNewGame)), &QAction::triggered, this,
          &MainMenu::newGameChosen);
  QMenu* jump = AddSubmenu(file, "mnuJump", GameText(texts::MenuJump));
  for (int level = FirstJumpLevel; level <= LastLevel; ++level) {
    QAction* item = AddItem(jump, QStringLiteral("mnuLev%1").arg(level), tr("Level &%1").arg(level));
    // level is captured by value, so each item emits its own number.
    connect(item, &QAction::triggered, this, [this, level] { emit jumpChosen(level); });
  }
  connect(AddItem(file, "mnuOpen", GameText(texts::MenuLoadUserLevel)), &QAction::triggered, this,
          &MainMenu::loadUserLevelChosen);
  connect(AddItem(file, "mnuOpenPack", tr("Open Level &Pack...")), &QAction::triggered, this,
          &MainMenu::openPackChosen);
  connect(AddItem(file, "mnuSaveReplay", GameText(texts::MenuSaveReplay)), &QAction::triggered, this,
          &MainMenu::saveReplayChosen);
  connect(AddItem(file, "mnuWatchReplay", GameText(texts::MenuWatchReplay)), &QAction::triggered, this,
          &MainMenu::watchReplayChosen);
  stopWatching_ = AddItem(file, "mnuStopWatching", GameText(texts::MenuStopWatching));
  // Stays greyed until MarkWatching(true) is called.
  stopWatching_->setEnabled(false);
  connect(stopWatching_, &QAction::triggered, this, &MainMenu::stopWatchingChosen);
  connect(AddItem(file, "mnuNewLevel", tr("New Le&vel")), &QAction::triggered, this, &MainMenu::newLevelChosen);
  connect(AddItem(file, "mnuEditLevel", tr("&Edit Level...")), &QAction::triggered, this, &MainMenu::editLevelChosen);
  file->addSeparator()->setObjectName(QStringLiteral("N4"));
  connect(AddItem(file, "mnuExit", tr("E&xit")), &QAction::triggered, this, &MainMenu::exitChosen);
}

void MainMenu::BuildOptionsMenu(QMenuBar& bar) {
  QMenu* options = AddMenu(bar, "mnuOptions", GameText(texts::MenuOptions));
  QAction* sound = AddItem(options, "mnuSound", GameText(texts::MenuSound));
  sound->setCheckable(true);
  sound->setChecked(true);
  // A click flips the mark before the item is triggered.
  connect(sound, &QAction::triggered, this, &MainMenu::soundToggled);
  // Normal starts ticked. The items form no group, so ChooseSpeed unticks the rest on each choice.
  speedMenu_ = AddSubmenu(options, "mnuSpeed", GameText(texts::MenuSpeed));
  for (std::size_t index = 0; index < SpeedChoices.size(); ++index) {
    const SpeedChoice& choice = SpeedChoices[index];
    QAction* item = AddItem(speedMenu_, choice.Name, GameText(texts::SpeedNames[index]));
    item->setCheckable(true);
    item->setChecked(choice.TickInterval == NormalSpeedInterval);
    const int interval = choice.TickInterval;
    connect(item, &QAction::triggered, this, [this, item, interval] { ChooseSpeed(item, interval); });
  }
  connect(AddItem(options, QStringLiteral("mnuKeys"), tr("&Keys...")), &QAction::triggered, this,
          &MainMenu::keysChosen);
  BuildLanguageMenu(options);
}

void MainMenu::BuildLanguageMenu(QMenu* options) {
  QMenu* menu = AddSubmenu(options, "mnuLanguage", tr("&Language"));
  // An exclusive group parented to the menu, so checking one item unchecks the others.
  languageItems_ = new QActionGroup(menu);
  auto addLanguage = [this, menu](const QString& name, const QString& caption, const QString& code) {
    QAction* item = AddItem(menu, name, caption);
    item->setCheckable(true);
    // The code is kept in the item's data for MarkLanguage. System keeps an empty code, so
    // MarkLanguage of an empty string ticks System.
    item->setData(code);
    languageItems_->addAction(item);
    // code is captured by value. System emits an empty code, meaning the system's language.
    connect(item, &QAction::triggered, this, [this, code] { emit languageChosen(code); });
  };
  addLanguage(QStringLiteral("mnuLanguageSystem"), tr("System"), QString());
  // Each language is named in itself, as whoever looks for it knows it.
  for (const Language& language : Languages) {
    const QString code = QString::fromLatin1(language.Code);
    addLanguage(QStringLiteral("mnuLanguage_") + code, QString::fromUtf8(language.Name), code);
  }
}

void MainMenu::MarkLanguage(const QString& code) {
  // Ticks the item whose data equals `code`.
  for (QAction* item : languageItems_->actions()) item->setChecked(item->data().toString() == code);
}

void MainMenu::BuildViewMenu(QMenuBar& bar) {
  viewMenu_ = AddMenu(bar, "mnuView", GameText(texts::MenuView));
  // A zoom greyed out says why.
  viewMenu_->setToolTipsVisible(true);
  // Emitted before the menu appears, so the window can call OfferZoom for each zoom in time.
  connect(viewMenu_, &QMenu::aboutToShow, this, &MainMenu::viewMenuOpening);
  zoomItems_ = new QActionGroup(viewMenu_);
  // Zoom items run from SmallestZoom to LargestMenuZoom. The smallest is ticked at start, and each
  // item's data holds its zoom for MarkZoom and OfferZoom.
  for (int zoom = SmallestZoom; zoom <= LargestMenuZoom; ++zoom) {
    QAction* item = AddItem(viewMenu_, QStringLiteral("mnuZoom%1").arg(zoom), tr("Zoom &%1x").arg(zoom));
    item->setCheckable(true);
    item->setChecked(zoom == SmallestZoom);
    item->setData(zoom);
    zoomItems_->addAction(item);
    connect(item, &QAction::triggered, this, [this, zoom] { emit zoomChosen(zoom); });
  }
  viewMenu_->addSeparator();
  fullScreen_ = AddItem(viewMenu_, "mnuFullScreen", GameText(texts::MenuFullScreen));
  fullScreen_->setCheckable(true);
  // Not Escape as well, as many programs have it: Escape is the game's own key.
  fullScreen_->setShortcut(QKeySequence(Qt::Key_F11));
  connect(fullScreen_, &QAction::triggered, this, &MainMenu::fullScreenToggled);
  showTimer_ = AddItem(viewMenu_, "mnuShowTimer", tr("Show &Timer"));
  showTimer_->setCheckable(true);
  connect(showTimer_, &QAction::triggered, this, &MainMenu::showTimerToggled);
}

void MainMenu::BuildHelpMenu(QMenuBar& bar) {
  QMenu* help = AddMenu(bar, "mnuAbout", GameText(texts::MenuHelp));
  connect(AddItem(help, "mnuInstructions", GameText(texts::MenuInstructions)), &QAction::triggered, this,
          &MainMenu::instructionsChosen);
  connect(AddItem(help, "mnuWatchSolution", GameText(texts::MenuWatchSolution)), &QAction::triggered, this,
          &MainMenu::watchSolutionChosen);
  connect(AddItem(help, "mnuRecords", tr("&Records...")), &QAction::triggered, this, &MainMenu::recordsChosen);
  help->addSeparator()->setObjectName(QStringLiteral("N1"));
  connect(AddItem(help, "mnuAbout1", GameText(texts::MenuAbout)), &QAction::triggered, this, &MainMenu::aboutChosen);
}

void MainMenu::MarkZoom(int zoom) {
  for (QAction* item : zoomItems_->actions()) item->setChecked(item->data().toInt() == zoom);
}

// An empty whyNot enables the item and clears its tool tip. Any other text greys it out with that
// text as the tip. A zoom with no item matches nothing and is ignored.
void MainMenu::OfferZoom(int zoom, const QString& whyNot) {
  for (QAction* item : zoomItems_->actions()) {
    if (item->data().toInt() != zoom) continue;
    item->setEnabled(whyNot.isEmpty());
    item->setToolTip(whyNot);
  }
}

void MainMenu::MarkFullScreen(bool on) { fullScreen_->setChecked(on); }

void MainMenu::MarkTimerShown(bool on) { showTimer_->setChecked(on); }

// A click on an already ticked item has just unticked it. Clearing every tick and then ticking the
// chosen item leaves exactly one tick.
void MainMenu::ChooseSpeed(QAction* chosen, int tickInterval) {
  for (QAction* choice : speedMenu_->actions()) choice->setChecked(false);
  chosen->setChecked(true);
  emit speedChosen(tickInterval);
}

// Enabled only while a replay is watched.
void MainMenu::MarkWatching(bool watching) { stopWatching_->setEnabled(watching); }

}  // namespace gemrush
