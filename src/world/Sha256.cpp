/*
 * Computes SHA-256 over bytes fed in pieces. Update stores bytes in a 64-byte block and calls
 * Compress each time the block fills. HexDigest pads the tail, compresses the last one or two
 * blocks and spells the eight state words as hex. The state, block, fill count and byte total are
 * shared by all three methods, so HexDigest must follow every Update and be called once, since it
 * writes into the block. LevelDigest makes one whole pass over a level file's bytes.
 */
#include "world/Sha256.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace gemrush {

namespace {

// The first 32 bits of the fractional parts of the cube roots of the first 64 primes.
constexpr std::array<std::uint32_t, 64> RoundConstants = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

constexpr std::size_t WordBytes = 4;
constexpr std::size_t BlockWords = 16;
constexpr std::size_t ScheduleWords = 64;
constexpr std::size_t LengthBytes = 8;
constexpr int HexDigitBits = 4;
constexpr std::uint8_t PaddingMark = 0x80;
constexpr std::string_view HexDigits = "0123456789abcdef";

// Reads four bytes as one word, first byte most significant: bytes 01 02 03 04 give 0x01020304.
std::uint32_t BigEndianWord(const std::uint8_t* bytes) {
  return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 |
         std::uint32_t{bytes[3]};
}

}  // namespace

void Sha256::Compress(const std::uint8_t* block) {
  std::array<std::uint32_t, ScheduleWords> schedule{};
  // The first 16 schedule words are the block itself, read four bytes at a time.
  for (std::size_t word = 0; word < BlockWords; ++word) schedule[word] = BigEndianWord(block + WordBytes * word);
  for (std::size_t word = BlockWords; word < ScheduleWords; ++word) {
    const std::uint32_t before15 = schedule[word - 15];
    const std::uint32_t before2 = schedule[word - 2];
    const std::uint32_t sigma0 = std::rotr(before15, 7) ^ std::rotr(before15, 18) ^ (before15 >> 3);
    const std::uint32_t sigma1 = std::rotr(before2, 17) ^ std::rotr(before2, 19) ^ (before2 >> 10);
    // Each later word mixes four earlier ones; the sums wrap modulo 2^32 as unsigned arithmetic
    // does, which the algorithm relies on.
    schedule[word] = schedule[word - 16] + sigma0 + schedule[word - 7] + sigma1;
  }
  // The rounds work on copies of the state; the state itself changes only in the final addition.
  auto [a, b, c, d, e, f, g, h] = state_;
  for (std::size_t round = 0; round < ScheduleWords; ++round) {
    const std::uint32_t sum1 = std::rotr(e, 6) ^ std::rotr(e, 11) ^ std::rotr(e, 25);
    const std::uint32_t choice = (e & f) ^ (~e & g);
    const std::uint32_t first = h + sum1 + choice + RoundConstants[round] + schedule[round];
    const std::uint32_t sum0 = std::rotr(a, 2) ^ std::rotr(a, 13) ^ std::rotr(a, 22);
    const std::uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
    const std::uint32_t second = sum0 + majority;
    h = g;
    g = f;
    f = e;
    e = d + first;
    d = c;
    c = b;
    b = a;
    a = first + second;
  }
  const std::array<std::uint32_t, 8> worked = {a, b, c, d, e, f, g, h};
  // Adding the worked values into the state, rather than replacing it, chains this block onto
  // every block before it.
  for (std::size_t index = 0; index < state_.size(); ++index) state_[index] += worked[index];
}

void Sha256::Update(std::string_view bytes) {
  totalBytes_ += bytes.size();
  for (const char byte : bytes) {
    block_[blockUsed_++] = static_cast<std::uint8_t>(byte);
    // A full block is compressed at once and the buffer reused, so at most 63 bytes wait between
    // calls.
    if (blockUsed_ == BlockBytes) {
      Compress(block_.data());
      blockUsed_ = 0;
    }
  }
}

std::string Sha256::HexDigest() {
  // The message is closed by a 1 bit, zeros, and its length in bits as 64 bits, so
  // that it ends on a block's end.
  const std::uint64_t totalBits = totalBytes_ * 8;
  // There is always room for the mark, because Update never leaves blockUsed_ at 64.
  block_[blockUsed_++] = PaddingMark;
  // The length needs the last eight bytes. With 56 bytes used, the mark takes byte 56 and leaves
  // 7, so this block is zero-filled and compressed, and the length goes in a fresh block. With 55
  // used, the mark ends at 56 and the length fits.
  if (blockUsed_ > BlockBytes - LengthBytes) {
    std::fill(block_.begin() + static_cast<std::ptrdiff_t>(blockUsed_), block_.end(), 0);
    Compress(block_.data());
    blockUsed_ = 0;
  }
  std::fill(block_.begin() + static_cast<std::ptrdiff_t>(blockUsed_), block_.end() - LengthBytes, 0);
  for (std::size_t index = 0; index < LengthBytes; ++index) {
    // The bit count is stored big-endian, so its lowest byte lands at index 63.
    block_[BlockBytes - 1 - index] = static_cast<std::uint8_t>(totalBits >> (8 * index));
  }
  Compress(block_.data());
  std::string hex;
  for (const std::uint32_t word : state_) {
    // Each word gives eight hex digits, most significant first, as the shift steps from 28 down to
    // 0.
    for (int shift = std::numeric_limits<std::uint32_t>::digits - HexDigitBits; shift >= 0; shift -= HexDigitBits)
      hex += HexDigits[(word >> shift) & 0xF];
  }
  return hex;
}

std::string LevelDigest(std::string_view bytes) {
  Sha256 digest;
  digest.Update(bytes);
  return digest.HexDigest();
}

}  // namespace gemrush
