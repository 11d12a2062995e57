#include <QApplication>
#include <QIcon>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "ui/BenchReport.h"
#include "ui/GameDriver.h"
#include "ui/Language.h"
#include "ui/MainWindow.h"
#include "ui/QtDialogs.h"
#include "ui/Resources.h"

namespace {

int RunWindow(int& argc, char** argv) {
  QApplication application(argc, argv);
  // QSettings keeps the chosen zoom under these names.
  QApplication::setOrganizationName(QStringLiteral("Gemrush"));
  QApplication::setApplicationName(QStringLiteral("Gemrush"));
  // Lets the desktop match the running window to its menu entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.example.gemrush"));
  gemrush::SpeakLanguage(application, gemrush::StartingLanguage());
  // QApplication has taken its own options (-platform and the like) out of argv.
  const std::vector<std::string> levelFiles(argv + 1, argv + argc);
  if (levelFiles.size() > 1) std::cerr << "gemrush: one level at a time; opening " << levelFiles.front() << '\n';

  gemrush::QtDialogs dialogs;
  gemrush::MainWindow window(dialogs);
  const gemrush::GameDriver& driver = window.Driver();
  QObject::connect(&driver, &gemrush::GameDriver::startFinished, [&driver] {
    // Reading and scaling the icon's picture is left until the window's first frame
    // is up, as the rest of the start that frame does not need.
    QApplication::setWindowIcon(QIcon(gemrush::IconResource()));
    if (!driver.Cues().IsAudible()) std::cerr << "gemrush: no audio output found; playing without sound\n";
  });
  std::optional<gemrush::BenchReport> report;
  if (gemrush::BenchReport::IsWanted()) report.emplace(window, std::cerr);
  window.show();
  if (!levelFiles.empty()) window.OpenUserLevel(levelFiles.front());
  const int status = QApplication::exec();
  if (report) report->PrintTicks();
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  // The command-line modes need no display, so no Qt application is made for them.
  if (gemrush::IsCommandLineMode(args)) return gemrush::RunCommandLine(args, std::cout, std::cerr);
  Q_INIT_RESOURCE(gemrush);
  return RunWindow(argc, argv);
}
