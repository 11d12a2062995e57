// Draws one frame of a built-in level with the game's own renderer and sprites, and
// saves it as a PNG: a picture of what the player sees, for judging the art in place.
// Usage: gemrush_render_view OUT.png [LEVEL X Y]
#include <QImage>
#include <QtPlugin>

#include <iostream>
#include <memory>
#include <string>

#include "play/RecordingHost.h"
#include "ui/SpriteLoader.h"
#include "view/Renderer.h"
#include "world/BuiltinLevels.h"
#include "world/PrepareLevel.h"

int main(int argc, char** argv) {
  Q_INIT_RESOURCE(gemrush);
  if (argc != 2 && argc != 5) {
    std::cerr << "usage: gemrush_render_view OUT.png [LEVEL X Y]\n";
    return 2;
  }
  using namespace gemrush;
  const int level = argc == 5 ? std::stoi(argv[2]) : 1;
  World world;
  RecordingHost host;
  FillLevelPasswords(world);
  BuildLevel(world, level);
  PrepareLevel(world, host);
  if (argc == 5) {
    world.PlayerX = std::stoi(argv[3]);
    world.PlayerY = std::stoi(argv[4]);
  } else {
    world.PlayerX = 22;  // beside the safe that serves as the door to the lower room
    world.PlayerY = 12;
  }
  world.WalkFrame = 3;
  world.AnimFrame = 2;

  const auto sprites = std::make_unique<SpriteSet>();
  LoadSprites(*sprites);
  BackBuffer buffer;
  DrawView(world, *sprites, buffer, FrameKind::WithPlayer);
  const QImage frame(reinterpret_cast<const uchar*>(buffer.Pixels()), BackBuffer::Width, BackBuffer::Height,
                     QImage::Format_RGB32);
  if (!frame.save(QString::fromLocal8Bit(argv[1]))) {
    std::cerr << "gemrush_render_view: cannot write " << argv[1] << '\n';
    return 1;
  }
  return 0;
}
