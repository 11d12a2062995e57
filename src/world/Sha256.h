#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace gemrush {

// SHA-256 (FIPS 180-4), fed in pieces of any size. It names a level file's exact
// bytes in a key file, as `sha256sum` names them, so that a person can check or
// write the name by hand.
class Sha256 {
 public:
  void Update(std::string_view bytes);
  // The digest of everything fed, as 64 lower-case hex digits; the object is spent.
  std::string HexDigest();

 private:
  static constexpr std::size_t BlockBytes = 64;

  void Compress(const std::uint8_t* block);

  std::array<std::uint32_t, 8> state_ = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                         0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
  std::array<std::uint8_t, BlockBytes> block_{};
  std::size_t blockUsed_ = 0;
  std::uint64_t totalBytes_ = 0;
};

// The digest of a level file's bytes: 64 lower-case hex digits.
std::string LevelDigest(std::string_view bytes);

}  // namespace gemrush
