#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <iostream>
#include <string_view>

#include "ui/Language.h"

namespace {

// A screen that holds the window at the largest zoom the View menu offers (1728 x
// 1344 and the menu bar); the offscreen platform's own is only 800 x 600. Windows
// open on the first; beside it a second that holds 2x but not 3x.
constexpr const char* OffscreenScreens = R"({
  "screens": [{"name": "TestScreen", "x": 0, "y": 0, "width": 1920, "height": 1440,
               "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
              {"name": "SmallScreen", "x": 1920, "y": 0, "width": 1280, "height": 1024,
               "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]
})";

void UseLargeOffscreenScreen(const QTemporaryDir& scratch) {
  const QString path = scratch.filePath(QStringLiteral("screens.json"));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return;
  file.write(OffscreenScreens);
  file.close();
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + path).toLocal8Bit());
}

}  // namespace

int main(int argc, char** argv) {
  // Tests never need a display; test discovery runs this without CTest's environment.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The zoom a test chooses is remembered in here, never in the user's own settings.
  const QTemporaryDir scratch;
  if (!scratch.isValid()) return 1;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, scratch.path());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, scratch.path());
  // Records and packs' progress go to Qt's folders for tests, never the user's own.
  QStandardPaths::setTestModeEnabled(true);
  if (qgetenv("QT_QPA_PLATFORM") == "offscreen") UseLargeOffscreenScreen(scratch);
  // The language tests start this program in the environment of a row and ask it
  // which language the window would start in, as the game reads it once at its start.
  if (argc > 1 && std::string_view(argv[1]) == "--print-window-language") {
    QCoreApplication::setOrganizationName(QStringLiteral("Gemrush"));
    QCoreApplication::setApplicationName(QStringLiteral("Gemrush"));
    std::cout << gemrush::StartingLanguage().toStdString() << '\n';
    return 0;
  }
  Q_INIT_RESOURCE(gemrush);
  QApplication application(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Gemrush"));
  QApplication::setApplicationName(QStringLiteral("Gemrush"));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
