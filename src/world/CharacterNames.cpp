/*
 * Turns a single level-file byte into text for messages: a byte from 0x80 up is encoded as its
 * Latin-1 character in UTF-8, and control bytes become escapes.
 */
#include "world/CharacterNames.h"

#include <cstdio>

namespace gemrush {

namespace {
constexpr unsigned char FirstPrintable = 0x20;
constexpr unsigned char Delete = 0x7F;
constexpr unsigned char FirstHighByte = 0x80;
}  // namespace

std::string Latin1Character(char code) {
  const auto byte = static_cast<unsigned char>(code);
  if (byte < FirstHighByte) return std::string(1, code);
  // Two UTF-8 bytes for a high byte: 0xE9 gives 0xC0|3 = 0xC3 and 0x80|0x29 = 0xA9.
  return {static_cast<char>(0xC0 | (byte >> 6)), static_cast<char>(0x80 | (byte & 0x3F))};
}

std::string ReadableCharacter(char code) {
  const auto byte = static_cast<unsigned char>(code);
  char name[16];
  switch (code) {
    case '\t': return "\\t";
    case '\n': return "\\n";
    case '\r': return "\\r";
    case '\0': return "\\0";
    default: break;
  }
  // Remaining control bytes and DEL get a hex escape: 0x1b gives "\x1b".
  if (byte < FirstPrintable || byte == Delete) {
    std::snprintf(name, sizeof name, "\\x%02x", byte);
    return name;
  }
  if (byte < FirstHighByte) return std::string(1, code);
  std::snprintf(name, sizeof name, " (0x%02X)", byte);
  return Latin1Character(code) + name;
}

}  // namespace gemrush
