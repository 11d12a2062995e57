/*
 * Checks how the window zooms. LargestZoomThatFits is tested alone on sizes of free room. With a
 * window shown, the tests cover the View menu's layout and its single zoom tick, a zoom greyed out
 * on a screen too small for it, and client sizes that scale every back-buffer pixel to a whole
 * block. They also cover the death animation and in-memory renders at 3x, the zoom remembered in
 * QSettings, full screen with the view centred, and F11. Sizes are waited for, since the window
 * manager answers resizes later.
 */
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <QWindow>

#include "ViewChecks.h"
#include "WindowFixture.h"
#include "ui/Zoom.h"

using namespace gemrush;

namespace {

using Zoom = WindowFixture;

struct FitRow {
  QSize Room;
  int Zoom;
};

// The 1x view is 576 x 448. {1152, 896} is exactly 2x; {1728, 1343} falls one row short of 3x, so
// it gives 2. For {7680, 4320}, 7680 / 576 = 13 and 4320 / 448 = 9, and the smaller, 9, wins.
// Empty or negative room still gives 1.
TEST(LargestZoomThatFits, TakesTheSmallerWholeFactorOfTheTwoSidesAndNeverLessThanOne) {
  const FitRow rows[] = {
      {{0, 0}, 1},       {{-5, -5}, 1},     {{575, 447}, 1},   {{576, 448}, 1},   {{1151, 2000}, 1},
      {{2000, 895}, 1},  {{1152, 896}, 2},  {{1920, 1080}, 2}, {{1728, 1343}, 2}, {{1728, 1344}, 3},
      {{1920, 1416}, 3}, {{3840, 2160}, 4}, {{2304, 1792}, 4}, {{7680, 4320}, 9},
  };
  for (const FitRow& row : rows) {
    SCOPED_TRACE(testing::Message() << row.Room.width() << " x " << row.Room.height());
    EXPECT_EQ(LargestZoomThatFits(row.Room), row.Zoom);
  }
}

TEST_F(Zoom, ViewMenuComesAfterOptionsWithOneZoomMarkedAndFullScreenOnF11) {
  QStringList menus;
  // Each top-level action of the menu bar is taken to open a menu, and its object name is
  // collected.
  for (QAction* item : window->menuBar()->actions()) menus << item->menu()->objectName();
  EXPECT_EQ(menus, QStringList({"mnuFile", "mnuOptions", "mnuView", "mnuAbout"}));
  QStringList captions;
  for (QAction* item : Find<QMenu>("mnuView")->actions()) captions << item->text();
  EXPECT_EQ(captions, QStringList({"Zoom &1x", "Zoom &2x", "Zoom &3x", "", "&Full Screen", "Show &Timer"}));
  EXPECT_EQ(Find<QMenu>("mnuView")->title(), "&View");
  EXPECT_EQ(Find<QAction>("mnuFullScreen")->shortcut(), QKeySequence(Qt::Key_F11));
  // 3x is chosen twice in a row to check that choosing the zoom already ticked keeps it the only
  // one ticked.
  const char* order[] = {"mnuZoom2", "mnuZoom3", "mnuZoom3", "mnuZoom1"};
  EXPECT_TRUE(Find<QAction>("mnuZoom1")->isChecked());
  for (const char* chosen : order) {
    SCOPED_TRACE(chosen);
    Choose(chosen);
    for (const char* item : {"mnuZoom1", "mnuZoom2", "mnuZoom3"}) {
      // After each choice exactly one of the three zoom items is checked: the one just chosen.
      EXPECT_EQ(Find<QAction>(item)->isChecked(), qstrcmp(item, chosen) == 0) << item;
    }
  }
}

// Returns null when no screen has that name; the caller asserts on it.
QScreen* ScreenNamed(const char* name) {
  for (QScreen* screen : QGuiApplication::screens()) {
    if (screen->name() == QLatin1String(name)) return screen;
  }
  return nullptr;
}

// On a screen that holds 2x but not 3x, 3x chosen shows 2x: the menu says so by the
// tick and by 3x greyed out with the screen it needs; maximised, the window still
// shows the largest zoom the screen holds. Back on a larger screen, 3x again.
TEST_F(Zoom, AZoomTheScreenCannotHoldIsGreyedOutWithTheScreenItNeeds) {
  QScreen* small = ScreenNamed("SmallScreen");
  ASSERT_NE(small, nullptr);
  QScreen* large = window->screen();
  Choose("mnuZoom3");
  // The resize is waited for because the window manager carries it out after the choice returns.
  ASSERT_TRUE(WaitForClientSize(QSize(3 * 576, 3 * 448)));
  for (const char* item : {"mnuZoom1", "mnuZoom2", "mnuZoom3"}) {
    EXPECT_TRUE(Find<QAction>(item)->isEnabled()) << item;
    EXPECT_FALSE(Find<QAction>(item)->toolTip().contains("needs")) << item;
  }

  // Moved to the small screen, the window drops to 2x, though 3x is still the zoom chosen.
  window->windowHandle()->setScreen(small);
  ASSERT_TRUE(WaitForClientSize(QSize(2 * 576, 2 * 448)));
  EXPECT_TRUE(Find<QAction>("mnuZoom2")->isEnabled());
  EXPECT_TRUE(Find<QAction>("mnuZoom2")->isChecked());
  EXPECT_FALSE(Find<QAction>("mnuZoom3")->isEnabled());
  EXPECT_FALSE(Find<QAction>("mnuZoom3")->isChecked());
  // The view, and around it the window's frame, menu bar and status line.
  const QSize needed = QSize(3 * 576, 3 * 448) + window->frameGeometry().size() - window->centralWidget()->size();
  EXPECT_EQ(Find<QAction>("mnuZoom3")->toolTip(),
            QStringLiteral("3x needs a screen of at least %1 x %2").arg(needed.width()).arg(needed.height()));

  // Maximised, the view still stays at the largest zoom the small screen holds and does not grow
  // to fill the space.
  window->showMaximized();
  ASSERT_TRUE(WaitUntil([this] { return window->isMaximized(); }));
  EXPECT_TRUE(WaitUntil([this] { return View()->size() == QSize(2 * 576, 2 * 448); }));
  window->showNormal();

  // Back on the larger screen, the 3x chosen earlier comes back on its own.
  window->windowHandle()->setScreen(large);
  ASSERT_TRUE(WaitForClientSize(QSize(3 * 576, 3 * 448)));
  EXPECT_TRUE(Find<QAction>("mnuZoom3")->isEnabled());
  EXPECT_TRUE(Find<QAction>("mnuZoom3")->isChecked());
  EXPECT_FALSE(Find<QAction>("mnuZoom3")->toolTip().contains("needs"));
}

struct ZoomRow {
  const char* Item;
  int Zoom;
};

TEST_F(Zoom, EachZoomSizesTheClientAreaAndScalesEveryPixelToAWholeBlock) {
  // Three ticks give the back buffer a drawn frame to compare against.
  StartNewGame();
  Tick(3);
  const ZoomRow rows[] = {{"mnuZoom2", 2}, {"mnuZoom3", 3}, {"mnuZoom1", 1}};
  for (const ZoomRow& row : rows) {
    SCOPED_TRACE(row.Item);
    Choose(row.Item);
    const QSize view(576 * row.Zoom, 448 * row.Zoom);
    ASSERT_TRUE(WaitForClientSize(view));
    // The client area sits right below the menu bar, the status line below it, and
    // the window is nothing else.
    EXPECT_EQ(window->centralWidget()->y(), window->menuBar()->height());
    // The window adds the menu bar and status line heights to the view and no width at all.
    EXPECT_EQ(window->size(), view + QSize(0, window->menuBar()->height() + window->statusBar()->height()));
    EXPECT_EQ(View()->geometry(), QRect(QPoint(0, 0), view));
    // One more tick paints a frame at the new zoom before the snapshot is taken.
    Tick();
    EXPECT_TRUE(ShowsBuffer(Snapshot(View()), Driver().Buffer(), row.Zoom));
  }
  Silence();
}

TEST_F(Zoom, DeathAnimationGrowsWithTheView) {
  Choose("mnuZoom3");
  StartNewGame();
  DieByEscape();
  Silence();
  ExpectDeathFramesOnThePlayersSquare(3);
}

// After the animation the view holds its last square enlarged alone; only the next full frame
// brings the whole view back in line with the buffer.
TEST_F(Zoom, TheFrameAfterTheDeathAnimationLeavesNoSquareOfItBehind) {
  Choose("mnuZoom3");
  StartNewGame();
  DieByEscape();
  Silence();
  RunDeathAnimation();
  // The view is enlarged where it changed: the last square enlarged alone, then
  // the whole next frame over it.
  ASSERT_FALSE(ShowsBuffer(Snapshot(View()), Driver().Buffer(), 3));
  // Try Again, the start delay and one tick bring about that full frame.
  Click("pnlDied", "cmdTryAgain");
  Driver().onStartDelayElapsed();
  Silence();
  Tick();
  EXPECT_TRUE(ShowsBuffer(Snapshot(View()), Driver().Buffer(), 3));
}

// The paint that enlarges the frame straight into a picture in memory, as into the
// window's backing store on X11: the whole window rendered, the view at its place.
TEST_F(Zoom, AFrameRenderedIntoAPictureIsEnlargedInPlaceSquareAndAll) {
  // The render is made into a picture filled with magenta, so any part the paint misses stands
  // out.
  Choose("mnuZoom3");
  StartNewGame();
  Tick(3);
  const auto viewInWindow = [&] {
    QImage picture(window->size(), QImage::Format_RGB32);
    picture.fill(Qt::magenta);
    window->render(&picture);
    return picture.copy(QRect(View()->mapTo(window.get(), QPoint(0, 0)), View()->size()));
  };
  // The view must sit away from the window's origin, so a paint that ignores its offset would fail
  // here.
  ASSERT_NE(View()->mapTo(window.get(), QPoint(0, 0)), QPoint(0, 0));
  EXPECT_TRUE(ShowsBuffer(viewInWindow(), Driver().Buffer(), 3));
  DieByEscape();
  Silence();
  // One frame puts DIE1 on the player's square.
  Driver().onDeathAnimationFrame();
  const QImage dying = viewInWindow();
  EXPECT_TRUE(ShowsSprite(dying, Driver().Sprites()[SpriteId::Die1], PlayerScreenX, PlayerScreenY, 3));
  // Around the square, the frame as it was.
  const QRect square(QPoint(PlayerScreenX, PlayerScreenY) * 3, QSize(SpritePixels, SpritePixels) * 3);
  int differing = 0;
  for (int y = 0; y < dying.height(); ++y) {
    for (int x = 0; x < dying.width(); ++x) {
      // Every pixel outside the square must equal the buffer pixel it enlarges, at (x / 3, y / 3).
      if (!square.contains(x, y) && dying.pixel(x, y) != Driver().Buffer().At(x / 3, y / 3)) ++differing;
    }
  }
  EXPECT_EQ(differing, 0);
}

struct RememberedRow {
  QVariant Kept;
  int Zoom;
};

TEST_F(Zoom, ANewWindowOpensAtTheZoomLastChosen) {
  Choose("mnuZoom2");
  // The new window reads the zoom saved when 2x was chosen, without any menu choice.
  window = std::make_unique<MainWindow>(dialogs);
  window->show();
  EXPECT_TRUE(WaitForClientSize(QSize(2 * 576, 2 * 448)));
  EXPECT_TRUE(Find<QAction>("mnuZoom2")->isChecked());
  EXPECT_FALSE(Find<QAction>("mnuZoom1")->isChecked());

  // What no menu could have chosen opens at 1x.
  const RememberedRow rows[] = {{3, 3}, {0, 1}, {4, 1}, {-2, 1}, {QStringLiteral("large"), 1}};
  for (const RememberedRow& row : rows) {
    SCOPED_TRACE(row.Kept.toString().toStdString());
    // Written straight to the setting, the values 0, 4, -2 and a string all fall back to 1x, and 3
    // is kept as is.
    QSettings().setValue(QStringLiteral("view/zoom"), row.Kept);
    EXPECT_EQ(RememberedZoom(), row.Zoom);
  }
}

TEST_F(Zoom, FullScreenShowsTheLargestViewCentredWithThePanelsAtTheirPlace) {
  StartNewGame();
  DieByEscape();
  RunDeathAnimation();
  Silence();
  Choose("mnuFullScreen");
  // Waits until full screen takes effect, which shows as a client area 1920 wide.
  ASSERT_TRUE(WaitUntil([this] { return window->centralWidget()->width() == 1920; }));
  EXPECT_TRUE(window->isFullScreen());
  const QSize client = window->centralWidget()->size();
  // 1920 x 1440 less the menu bar holds three views each way, not four.
  EXPECT_EQ(View()->geometry(), QRect(QPoint(client.width() / 2 - 864, client.height() / 2 - 672), QSize(1728, 1344)));
  // The death panel, 273 x 105, is centred across and has its centre a quarter of the way down the
  // client area; 273 / 2 rounds down to 136.
  EXPECT_EQ(Find("pnlDied")->pos(), QPoint(client.width() / 2 - 273 / 2, client.height() / 4 - 105 / 2));
  // A halted redraw repaints the frame, which must appear at 3x in full screen.
  Driver().onHaltedRedraw();
  EXPECT_TRUE(ShowsBuffer(Snapshot(View()), Driver().Buffer(), 3));

  Choose("mnuFullScreen");
  // Leaving full screen goes back to 1x, the zoom still chosen.
  EXPECT_TRUE(WaitForClientSize(QSize(576, 448)));
  EXPECT_FALSE(window->isFullScreen());
  EXPECT_EQ(View()->geometry(), QRect(0, 0, 576, 448));
}

TEST_F(Zoom, F11TogglesFullScreenAndEscapeDoesNotLeaveIt) {
  // The shortcut reaches the window only while it is active, so activation is waited for first.
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  QAction* fullScreen = Find<QAction>("mnuFullScreen");
  QTest::keyClick(window.get(), Qt::Key_F11);
  ASSERT_TRUE(WaitUntil([this] { return window->isFullScreen(); }));
  EXPECT_TRUE(fullScreen->isChecked());
  // Escape is passed to the game and must neither leave full screen nor untick the item.
  QTest::keyClick(window.get(), Qt::Key_Escape);
  QCoreApplication::processEvents();
  EXPECT_TRUE(window->isFullScreen());
  EXPECT_TRUE(fullScreen->isChecked());
  QTest::keyClick(window.get(), Qt::Key_F11);
  EXPECT_TRUE(WaitUntil([this] { return !window->isFullScreen(); }));
  EXPECT_FALSE(fullScreen->isChecked());
  EXPECT_TRUE(WaitForClientSize(QSize(576, 448)));
}

}  // namespace
