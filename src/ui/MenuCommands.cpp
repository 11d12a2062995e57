/*
 * Handles the menu items that are not game flow: a password jump to a level, opening a level file,
 * sound, speed, instructions, the about panel, the home page link and exit. Every box goes through
 * dialogs_, and levels are loaded and played through game_. Items that change or end the level
 * call StopGame before they load or close, except the password jump, which waits until the
 * password is accepted.
 */
#include <QAction>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include "ui/About.h"
#include "ui/Dialogs.h"
#include "ui/Instructions.h"
#include "ui/MainWindow.h"
#include "ui/PanelTexts.h"
#include "world/BuiltinLevels.h"
#include "world/PrepareLevel.h"

// The menu commands that are not game flow, and the about panel.

namespace gemrush {

namespace {

constexpr int AboutPanelTop = 10;
constexpr const char* LevelFileFilter = "Gemrush Levels (*.glv)";
constexpr const char* LevelFileSuffix = "glv";

}  // namespace

void TfrmMain::JumpToLevel(int level) {
  // Play goes on behind the box: nothing halts until the password is right.
  const QString answer = dialogs_.AskText(this, QStringLiteral("Password"),
                                          QStringLiteral("Enter Password (Level %1)").arg(level), QString());
  // Cancel gives back the empty initial text, so cancelling and entering nothing both leave play
  // untouched.
  if (answer.isEmpty()) return;
  if (!game_.OpensLevel(level, answer.toStdString())) {
    ShowInformation("Incorrect Password");
    return;
  }
  StopGame();
  game_.PlayLevel(*this, level);
  ResumeLevel();
}

void TfrmMain::mnuOpenClick() {
  // The game halts before the box opens and stays halted if the box is cancelled.
  StopGame();
  const QString path =
      dialogs_.AskOpenFile(this, QString::fromLatin1(LevelFileFilter), QString::fromLatin1(LevelFileSuffix));
  if (path.isEmpty()) return;
  // encodeName turns the chosen name into the file system's own encoding for the std::string path.
  OpenUserLevel(QFile::encodeName(path).toStdString());
}

void TfrmMain::OpenUserLevel(const std::string& path) {
  if (game_.LoadUserLevel(*this, path)) ResumeLevel();
}

void TfrmMain::mnuSoundClick() { cues_.SetSoundOn(mnuSound->isChecked()); }

void TfrmMain::SpeedClick(QAction* item, int interval) {
  // Every item is unchecked by hand so that exactly one speed stays marked; the interval becomes
  // Timer3's period, the time between ticks.
  for (QAction* choice : mnuSpeed->actions()) choice->setChecked(false);
  item->setChecked(true);
  Timer3->setInterval(interval);
}

void TfrmMain::mnuInstructionsClick() {
  frmInstructions->show();
  frmInstructions->raise();
  frmInstructions->activateWindow();
}

void TfrmMain::mnuAbout1Click() {
  pnlAbout->move(client_->width() / 2 - pnlAbout->width() / 2, AboutPanelTop);
  // The counts are taken now and stay as they are while the panel is open.
  lblDiamonds->setText(DiamondsLeftText(world_.DiamondsLeft));
  lblLives->setText(LivesLeftText(world_.Lives));
  pnlAbout->show();
  cmdClose->setFocus();
}

void TfrmMain::cmdCloseClick() { pnlAbout->hide(); }

void TfrmMain::Label3Click() { QDesktopServices::openUrl(QUrl(QString::fromLatin1(HomePageAddress))); }

void TfrmMain::mnuExitClick() {
  StopGame();
  close();
}

}  // namespace gemrush
