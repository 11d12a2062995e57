// SHA-256 against the standard's test vectors, messages whose padding falls on
// either side of a block's end, and the same bytes fed in pieces.
#include "world/Sha256.h"

#include <gtest/gtest.h>

#include <string>

namespace gemrush {
namespace {

// A message of `length` bytes that repeats 43 printable characters, so that no
// block is like the one before it.
std::string Pattern(std::size_t length) {
  std::string text;
  for (std::size_t index = 0; index < length; ++index) text += static_cast<char>('0' + index % 43);
  return text;
}

struct DigestCase {
  const char* Name;
  std::string Message;
  const char* Digest;
};

void PrintTo(const DigestCase& test, std::ostream* out) { *out << test.Name; }

const DigestCase DigestCases[] = {
    // FIPS 180-2's examples and the million a's.
    {"Empty", "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
    {"Abc", "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    {"TwoBlocks", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
     "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    {"896Bits",
     "abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqrstu",
     "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
    {"MillionAs", std::string(1'000'000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    // The length fits beside the padding mark up to 55 bytes; from 56 it needs a
    // block of its own.
    {"55Bytes", Pattern(55), "5115528ed8d30114d2c26627c045ccc1ed16e95d21a1118df62b39c601cfeb58"},
    {"56Bytes", Pattern(56), "436d4d7a61515716fae1cc93feaf7c658a619a10a96a36fe148693a9d241f317"},
    {"63Bytes", Pattern(63), "439a1bc75f8d2f18917893df1a66be79196e3e17ce07961b1b56c67a7e436918"},
    {"64Bytes", Pattern(64), "5d730a4aedc643aa5f0ddb472d76f5fea8960e273329a3e0b0564c45aa7217f5"},
    {"65Bytes", Pattern(65), "77af5c6d978131f977161f05717a6a09af3bb73a0e479c8a268e5400f03f8e09"},
    {"119Bytes", Pattern(119), "b8db8213013d5455a65a27a5860b8668e7808d71b1c69627032906cd8f0f95d8"},
    {"120Bytes", Pattern(120), "aa9b3be984cd3cd4b96fa1c9da29b7b647c6bf6161fb31a594a1b65f1945cdee"},
    {"128Bytes", Pattern(128), "c5635a88feef14c30640680e78688f2fe3e7fcd059b165bb593560db8b73f53e"},
    {"ALevelFile", "#####\r\n#R d#\r\n#####\r\n", "8dd6de0f8f4501ce55ddccbfc1e6b24e453fd88bedc71fb3ccf909e4fed5b16e"},
};

class Sha256Digest : public testing::TestWithParam<DigestCase> {};

TEST_P(Sha256Digest, IsTheStandardOne) { EXPECT_EQ(LevelDigest(GetParam().Message), GetParam().Digest); }

// However the bytes are cut, across a block's end or not, the digest is that of the whole.
TEST_P(Sha256Digest, IsTheSameFedInPieces) {
  const std::string& message = GetParam().Message;
  for (const std::size_t piece : {1u, 7u, 63u, 64u, 65u, 4096u}) {
    Sha256 digest;
    for (std::size_t start = 0; start < message.size(); start += piece) {
      digest.Update(std::string_view(message).substr(start, piece));
    }
    EXPECT_EQ(digest.HexDigest(), GetParam().Digest) << "pieces of " << piece;
  }
}

INSTANTIATE_TEST_SUITE_P(Vectors, Sha256Digest, testing::ValuesIn(DigestCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace gemrush
