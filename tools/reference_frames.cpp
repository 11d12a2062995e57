// The frame the desktop shows for a state of play, as raw RGBA bytes (576 x 448 x 4):
// the level laid and played by a key script through the desktop's compositor, its
// sprites read as the window reads them, and a death frame copied over the view as
// the window's view copies it. The page's tests compare its canvas with these bytes.
// Usage: gemrush_reference_frames LEVEL TICKS DEATH_FRAMES KEYS OUT.rgba
#include <QImage>
#include <QPainter>

#include <fstream>
#include <iostream>
#include <string>

#include "play/KeyScript.h"
#include "play/PlayHost.h"
#include "play/Session.h"
#include "ui/SpriteLoader.h"
#include "view/Renderer.h"
#include "web/src/ScriptedFrames.h"

namespace {

using namespace gemrush;

// The window's driver as far as a frame goes: the compositor into the back buffer.
class DesktopFrames : public PlayHost {
 public:
  DesktopFrames() { LoadSprites(Sprites); }
  void ShowInformation(std::string_view) override {}
  void ShowReadError(std::string_view) override {}
  void PlayCue(Cue) override {}
  void PumpMessages() override {}
  void ShowFrame(FrameKind kind) override { DrawView(session.State(), Sprites, Buffer, kind); }

  Session session;
  SpriteSet Sprites;
  BackBuffer Buffer;
};

QImage SpriteImage(const Sprite& sprite) {
  return QImage(reinterpret_cast<const uchar*>(sprite.Pixels.data()), SpritePixels, SpritePixels, QImage::Format_RGB32);
}

}  // namespace

int main(int argc, char** argv) {
  Q_INIT_RESOURCE(gemrush);
  if (argc != 6) {
    std::cerr << "usage: gemrush_reference_frames LEVEL TICKS DEATH_FRAMES KEYS OUT.rgba\n";
    return 2;
  }
  std::string error;
  auto keys = ParseKeyScript(argv[4], error);
  if (!keys) {
    std::cerr << "gemrush_reference_frames: " << error << '\n';
    return 2;
  }
  DesktopFrames desktop;
  const int frame =
      PlayScriptedState(desktop.session, desktop, {std::stoi(argv[1]), *keys, std::stoi(argv[2]), std::stoi(argv[3])});
  QImage view = QImage(reinterpret_cast<const uchar*>(desktop.Buffer.Pixels()), BackBuffer::Width, BackBuffer::Height,
                       QImage::Format_RGB32)
                    .copy();
  if (const auto sprite = DeathFrameSprite(frame)) {
    QPainter painter(&view);
    painter.drawImage(PlayerScreenX, PlayerScreenY, SpriteImage(desktop.Sprites[*sprite]));
  }
  const QImage bytes = view.convertToFormat(QImage::Format_RGBA8888);
  std::ofstream out(argv[5], std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.constBits()), bytes.sizeInBytes());
  return out ? 0 : 1;
}
