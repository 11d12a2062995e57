// The window's first frame does not wait for the machine's audio outputs and pads:
// the driver opens them only once its view has been painted.
#include <QEvent>

#include "WindowFixture.h"

using namespace gemrush;

namespace {

// Notes whether the widget it watches has been painted.
class PaintWatch : public QObject {
 public:
  bool Painted = false;

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Paint) Painted = true;
    return false;
  }
};

using DeviceOpening = WindowFixture;

TEST_F(DeviceOpening, SoundAndPadsOpenAfterTheViewIsFirstPainted) {
  // A window of its own, watched from before it is shown.
  window = std::make_unique<MainWindow>(dialogs);
  PaintWatch watch;
  View()->installEventFilter(&watch);
  std::optional<bool> paintedWhenOpened;
  QObject::connect(&Driver(), &GameDriver::startFinished, window.get(), [&] { paintedWhenOpened = watch.Painted; });
  window->show();
  EXPECT_FALSE(Driver().HasFinishedStarting());
  EXPECT_FALSE(Driver().Cues().IsOpen());

  ASSERT_TRUE(WaitUntil([this] { return Driver().HasFinishedStarting(); }));
  EXPECT_EQ(paintedWhenOpened, true);
  EXPECT_TRUE(Driver().Cues().IsOpen());
  View()->removeEventFilter(&watch);
}

// A tick that comes before the opening reads the keyboard alone (each tick pumps
// the message queue, so the opening may come inside it).
TEST_F(DeviceOpening, TheKeyboardSteersBeforeTheOpening) {
  StartNewGame();
  ASSERT_FALSE(Driver().HasFinishedStarting());
  const int startX = World().PlayerX;
  Press(Qt::Key_Right);
  Tick(4);
  Release(Qt::Key_Right);
  EXPECT_EQ(World().PlayerX, startX + 1);
  Silence();
}

}  // namespace
