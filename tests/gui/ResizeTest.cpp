#include "WindowFixture.h"
#include "ui/ViewBox.h"

using namespace gemrush;

namespace {

using Resize = WindowFixture;

// Waits, dispatching events, until the window has taken its maximised size.
bool WaitForClientWiderThan(const TfrmMain& window, int width) {
  constexpr int Attempts = 50;
  constexpr int SliceMs = 20;
  for (int attempt = 0; attempt < Attempts && window.Client()->width() <= width; ++attempt) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, SliceMs);
  }
  return window.Client()->width() > width;
}

TEST_F(Resize, MaximisedWindowKeepsTheViewAndThePanelsCentred) {
  StartNewGame();
  DieByEscape();
  RunDeathAnimation();
  Silence();
  window->showMaximized();
  ASSERT_TRUE(WaitForClientWiderThan(*window, 576));
  const QSize client = window->Client()->size();
  EXPECT_EQ(window->picView->size(), QSize(576, 448));
  EXPECT_EQ(window->picView->pos(), QPoint(client.width() / 2 - 288, client.height() / 2 - 224));
  EXPECT_EQ(window->pnlDied->pos(), QPoint(client.width() / 2 - 273 / 2, client.height() / 4 - 105 / 2));

  window->showNormal();
  QCoreApplication::processEvents();
  EXPECT_EQ(window->Client()->size(), QSize(576, 448));
  EXPECT_EQ(window->picView->pos(), QPoint(0, 0));
}

}  // namespace
