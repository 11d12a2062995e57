#include "WindowFixture.h"

using namespace gemrush;

namespace {

using Resize = WindowFixture;

// Waits, dispatching events, until the window has taken its maximised size.
bool WaitForClientWiderThan(const QMainWindow& window, int width) {
  constexpr int Attempts = 50;
  constexpr int SliceMs = 20;
  for (int attempt = 0; attempt < Attempts && window.centralWidget()->width() <= width; ++attempt) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, SliceMs);
  }
  return window.centralWidget()->width() > width;
}

TEST_F(Resize, MaximisedWindowKeepsTheViewAndThePanelsCentred) {
  StartNewGame();
  DieByEscape();
  RunDeathAnimation();
  Silence();
  window->showMaximized();
  ASSERT_TRUE(WaitForClientWiderThan(*window, 576));
  const QSize client = window->centralWidget()->size();
  EXPECT_EQ(View()->size(), QSize(576, 448));
  EXPECT_EQ(View()->pos(), QPoint(client.width() / 2 - 288, client.height() / 2 - 224));
  EXPECT_EQ(Find("pnlDied")->pos(), QPoint(client.width() / 2 - 273 / 2, client.height() / 4 - 105 / 2));

  window->showNormal();
  QCoreApplication::processEvents();
  EXPECT_EQ(window->centralWidget()->size(), QSize(576, 448));
  EXPECT_EQ(View()->pos(), QPoint(0, 0));
}

// Dispatches events until the client area has the size asked for, or gives up.
bool WaitForClientSize(const QMainWindow& window, QSize size) {
  constexpr int Attempts = 50;
  constexpr int SliceMs = 20;
  for (int attempt = 0; attempt < Attempts && window.centralWidget()->size() != size; ++attempt) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, SliceMs);
  }
  return window.centralWidget()->size() == size;
}

struct BorderDrag {
  const char* Border;
  QMargins Outward;
};

TEST_F(Resize, WindowManagersMayMaximiseButANormalWindowKeepsItsSize) {
  // A maximum equal to the minimum is what tells window managers to offer no maximise.
  EXPECT_EQ(window->minimumSize(), window->size());
  EXPECT_GT(window->maximumWidth(), window->width());
  EXPECT_GT(window->maximumHeight(), window->height());

  // What a window manager does to the normal window when the user drags a border
  // outward (the minimum keeps it from going inward).
  const BorderDrag drags[] = {
      {"right and bottom", {0, 0, 200, 150}},
      {"right by one pixel", {0, 0, 1, 0}},
      {"left", {100, 0, 0, 0}},
      {"top", {0, 40, 0, 0}},
  };
  const QSize normal = window->size();
  for (const BorderDrag& drag : drags) {
    SCOPED_TRACE(drag.Border);
    window->setGeometry(window->geometry().marginsAdded(drag.Outward));
    EXPECT_TRUE(WaitForClientSize(*window, QSize(576, 448)));
    EXPECT_EQ(window->size(), normal);
    EXPECT_EQ(View()->pos(), QPoint(0, 0));
  }
}

}  // namespace
