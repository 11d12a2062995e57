// The floor under the window's start: a Qt program that shows an empty main window
// and nothing else. It reports its first paint on standard error as the game does
// (GEMRUSH_BENCH_REPORT), so that bench/window_startup.sh can time both in one run
// and tell what the game adds from what any Qt window costs on the machine.
#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QMainWindow>
#include <iostream>

namespace {

// Prints the wall-clock time of the first paint of the widget it watches.
class FirstPaint : public QObject {
 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Paint && !painted_) {
      painted_ = true;
      std::cerr << "empty window: first frame at " << QDateTime::currentMSecsSinceEpoch() << " ms" << std::endl;
    }
    return false;
  }

 private:
  bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QMainWindow window;
  // Painted as the game's view is, inside the main window.
  auto* client = new QWidget(&window);
  window.setCentralWidget(client);
  FirstPaint report;
  client->installEventFilter(&report);
  window.show();
  return QApplication::exec();
}
