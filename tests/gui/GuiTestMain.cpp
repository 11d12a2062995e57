#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  // Tests never need a display; test discovery runs this without CTest's environment.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  Q_INIT_RESOURCE(gemrush);
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Gemrush"));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
