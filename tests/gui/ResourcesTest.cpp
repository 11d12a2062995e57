/*
 * Checks the game's built-in pictures and sounds. Every sprite in SpriteNames must load both as a
 * Qt image and through LoadSprite. Figures must have black corners, SPACE must be black all over,
 * and LoadSprites must fill a SpriteSet in name order with the same pixels. The desktop icon's
 * size is checked, and each cue's wave is parsed by the small RIFF reader ReadWave, whose format
 * fields and computed length are compared with fixed values.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QtEndian>
#include <algorithm>
#include <cmath>

#include "play/GameTexts.h"
#include "sim/Cue.h"
#include "ui/Resources.h"
#include "ui/SpriteLoader.h"
#include "view/SpriteSet.h"

using namespace gemrush;

namespace {

// True for every sprite not in the fillers list below; only these sprites get the black-corner
// check.
bool IsFigure(SpriteId id) {
  // Walls, the safe, the cage and earth fill their square; everything else is drawn
  // over other cells and needs black around it for the OR to leave them alone.
  constexpr SpriteId Fillers[] = {SpriteId::Wall,   SpriteId::WallL,  SpriteId::WallR,  SpriteId::Wall2,
                                  SpriteId::Wall2L, SpriteId::Wall2R, SpriteId::Earth1, SpriteId::Earth2,
                                  SpriteId::Safe,   SpriteId::Cage};
  return std::find(std::begin(Fillers), std::end(Fillers), id) == std::end(Fillers);
}

// Each name is loaded twice: once straight from its resource path as a QImage, to check its size,
// and once through LoadSprite, which must also find it.
TEST(SpriteResources, EverySpriteLoadsByNameAtSixtyFourSquare) {
  for (std::string_view name : SpriteNames) {
    SCOPED_TRACE(std::string(name));
    const QImage picture(SpriteResource(name));
    EXPECT_EQ(picture.size(), QSize(SpritePixels, SpritePixels));
    EXPECT_TRUE(LoadSprite(name).has_value());
  }
}

TEST(SpriteResources, FiguresStandOnBlack) {
  constexpr int Last = SpritePixels - 1;
  // The test takes SpriteNames[index] as the name of the SpriteId with that number, so the two
  // must list sprites in the same order.
  for (int index = 0; index < SpriteCount; ++index) {
    const auto id = static_cast<SpriteId>(index);
    if (!IsFigure(id)) continue;
    SCOPED_TRACE(std::string(SpriteNames[index]));
    const auto sprite = LoadSprite(SpriteNames[index]);
    ASSERT_TRUE(sprite.has_value());
    // Pixels are stored row by row, so these are the top-left, top-right, bottom-left and
    // bottom-right corners; with a 64-pixel side, Last is 63 and the bottom-right index is 63 * 64
    // + 63 = 4095.
    for (int corner : {0, Last, Last * SpritePixels, Last * SpritePixels + Last}) {
      EXPECT_EQ(sprite->Pixels[corner], Black);
    }
  }
}

TEST(SpriteResources, SpaceIsBlackAllOver) {
  const auto space = LoadSprite("SPACE");
  ASSERT_TRUE(space.has_value());
  EXPECT_TRUE(std::all_of(space->Pixels.begin(), space->Pixels.end(), [](Pixel pixel) { return pixel == Black; }));
}

TEST(SpriteResources, LoadedSetHoldsThePicturesInLoadOrder) {
  auto sprites = std::make_unique<SpriteSet>();
  LoadSprites(*sprites);
  for (int index = 0; index < SpriteCount; ++index) {
    SCOPED_TRACE(std::string(SpriteNames[index]));
    // Converting to RGB32 makes pixel() return the same packed colour that the loaded sprite
    // stores, so the two values compare directly.
    const QImage picture = QImage(SpriteResource(SpriteNames[index])).convertToFormat(QImage::Format_RGB32);
    // Five points on the diagonal, (spot, spot), are sampled; each one is found in the flat array
    // at spot * SpritePixels + spot.
    for (int spot : {0, 21, 32, 47, 63}) {
      EXPECT_EQ(sprites->Sprites[index].Pixels[spot * SpritePixels + spot], picture.pixel(spot, spot));
    }
  }
}

// An unknown name yields an empty optional, not a blank sprite.
TEST(SpriteResources, MissingNameGivesNothing) { EXPECT_FALSE(LoadSprite("NO_SUCH_SPRITE").has_value()); }

TEST(IconResource, IsASquareForTheDesktop) {
  constexpr int IconPixels = 256;
  EXPECT_EQ(QImage(IconResource()).size(), QSize(IconPixels, IconPixels));
}

// The "fmt " chunk of a RIFF wave and the length of its sound.
struct WaveFormat {
  int Encoding = 0;
  int Channels = 0;
  int SampleRate = 0;
  int BitsPerSample = 0;
  double Seconds = 0;
};

// Reads four little-endian bytes at `at`; the caller must make sure those bytes lie inside the
// array.
std::uint32_t Word32(const QByteArray& bytes, qsizetype at) {
  return qFromLittleEndian<quint32>(bytes.constData() + at);
}
std::uint16_t Word16(const QByteArray& bytes, qsizetype at) {
  return qFromLittleEndian<quint16>(bytes.constData() + at);
}

std::optional<WaveFormat> ReadWave(const QByteArray& bytes) {
  constexpr qsizetype RiffHeader = 12;
  constexpr qsizetype ChunkHeader = 8;
  // Anything shorter than the 12-byte RIFF header, or not tagged RIFF and WAVE, is no wave, and
  // ReadWave returns nothing.
  if (bytes.size() < RiffHeader || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") return std::nullopt;
  WaveFormat format;
  std::uint32_t dataBytes = 0;
  // Walks the chunks one after another and stops once fewer than the 8 header bytes of another
  // chunk remain.
  for (qsizetype at = RiffHeader; at + ChunkHeader <= bytes.size();) {
    const QByteArray id = bytes.mid(at, 4);
    const std::uint32_t size = Word32(bytes, at + 4);
    const qsizetype body = at + ChunkHeader;
    if (id == "fmt ") {
      format.Encoding = Word16(bytes, body);
      format.Channels = Word16(bytes, body + 2);
      format.SampleRate = static_cast<int>(Word32(bytes, body + 4));
      // Offset 14 skips the byte rate at 8 and the block align at 12 of the standard fmt body.
      format.BitsPerSample = Word16(bytes, body + 14);
    } else if (id == "data") {
      dataBytes = size;
    }
    // For example, a chunk of size 19 takes 20 bytes, so the next header starts at body + 20.
    at = body + size + (size % 2);  // chunks are padded to even lengths
  }
  // A wave with no fmt chunk leaves these fields at zero and is refused; a wave with no data chunk
  // gets a length of zero seconds.
  if (format.SampleRate == 0 || format.Channels == 0 || format.BitsPerSample == 0) return std::nullopt;
  // Bytes per second are rate times channels times bits over 8; at 22050 Hz, mono, 16 bits that is
  // 44100, so 19845 data bytes give 0.45 s.
  format.Seconds = static_cast<double>(dataBytes) / (format.SampleRate * format.Channels * format.BitsPerSample / 8);
  return format;
}

struct CueLength {
  Cue Which;
  double Seconds;
};

TEST(CueResources, EveryCueIsSixteenBitMonoAt22050HzOfItsLength) {
  constexpr int Pcm = 1;
  // Each length may be off by a tenth of a second either way.
  constexpr double Tolerance = 0.1;
  const CueLength lengths[] = {{Cue::Diamond, 0.45},  {Cue::Key, 0.56}, {Cue::Rock, 0.95}, {Cue::Cage, 1.0},
                               {Cue::Transport, 1.5}, {Cue::End, 4.0},  {Cue::Die, 5.1}};
  for (const CueLength& cue : lengths) {
    SCOPED_TRACE(std::string(CueSoundName(cue.Which)));
    QFile file(CueResource(CueSoundName(cue.Which)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto format = ReadWave(file.readAll());
    ASSERT_TRUE(format.has_value());
    EXPECT_EQ(format->Encoding, Pcm);
    EXPECT_EQ(format->Channels, 1);
    EXPECT_EQ(format->SampleRate, 22050);
    EXPECT_EQ(format->BitsPerSample, 16);
    EXPECT_NEAR(format->Seconds, cue.Seconds, Tolerance);
  }
}

}  // namespace
