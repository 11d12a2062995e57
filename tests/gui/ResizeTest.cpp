#include "WindowFixture.h"

using namespace gemrush;

namespace {

using Resize = WindowFixture;

TEST_F(Resize, MaximisedWindowShowsTheLargestViewItHoldsAndKeepsThePanelsCentred) {
  StartNewGame();
  DieByEscape();
  RunDeathAnimation();
  Silence();
  window->showMaximized();
  ASSERT_TRUE(WaitUntil([this] { return window->centralWidget()->width() > 576; }));
  const QSize client = window->centralWidget()->size();
  // The tests' screen, 1920 x 1440, holds the view three times over, but not four.
  EXPECT_EQ(View()->size(), QSize(3 * 576, 3 * 448));
  EXPECT_EQ(View()->pos(), QPoint(client.width() / 2 - 3 * 288, client.height() / 2 - 3 * 224));
  EXPECT_EQ(Find("pnlDied")->pos(), QPoint(client.width() / 2 - 273 / 2, client.height() / 4 - 105 / 2));

  window->showNormal();
  EXPECT_TRUE(WaitForClientSize(QSize(576, 448)));
  EXPECT_EQ(View()->size(), QSize(576, 448));
  EXPECT_EQ(View()->pos(), QPoint(0, 0));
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
    EXPECT_TRUE(WaitForClientSize(QSize(576, 448)));
    EXPECT_EQ(window->size(), normal);
    EXPECT_EQ(View()->pos(), QPoint(0, 0));
  }
}

}  // namespace
